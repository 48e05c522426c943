// A template: a background image paired with the title it puts into the Title frame.
#pragma once

#include <cstdint>
#include "common/Cp932Text.h"

class StreamReader;
class StreamWriter;

class TThTemplate {
 public:
  // One entry of a template list file: the image number, then the title as a string.
  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;

  std::int32_t BackGroundImageNo = 0;
  Cp932Text Title;
};
