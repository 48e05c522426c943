// One numbered background image of the data folder, in its full and its small size.
#pragma once

#include "model/TThPicture.h"

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include <cstdint>

class TThBackGroundImage {
 public:
  // Loads N.png and Ns.png from folder. On failure error holds the message for the user:
  // "「" + the path + "」が存在しないか破損しています". The small picture is decoded at once,
  // the full one only on first use; both headers are checked here.
  [[nodiscard]] bool Load(std::int32_t number, const LocalPath& folder, Utf8Text& error);

  TThPicture SmallImage;
  TThPicture FullImage;
  std::int32_t Number = 0;
};
