// The sheet the frames are laid on.
#pragma once

#include "common/Cp932Text.h"

class StreamReader;
class StreamWriter;

class TThPaperConfig {
 public:
  // The name as a string, then width and height as doubles.
  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;
  bool operator==(const TThPaperConfig&) const = default;

  Cp932Text PaperName;     // shown to the user, e.g. "A4"
  double PaperWidth = 0;   // mm
  double PaperHeight = 0;  // mm
};
