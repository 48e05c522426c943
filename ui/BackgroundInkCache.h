// The ink of the background last shown, kept while the picture and its place stay the same.
#pragma once

#include "render/BackgroundInk.h"

#include <memory>

struct StretchPictureCommand;

// The preview re-renders on every keystroke while the background rarely changes; classifying its
// pixels again each time would cost more than the rendering itself.
class BackgroundInkCache {
 public:
  const BackgroundInk& inkOf(const StretchPictureCommand& background);

 private:
  std::shared_ptr<const RasterImage> m_image;  // held, so that no other picture can take its address
  BackgroundInk m_ink;
};
