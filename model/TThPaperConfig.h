// The sheet the frames are laid on.
#pragma once

#include <string>

class TThPaperConfig {
 public:
  std::string PaperName;    // shown to the user, e.g. "A4"
  double PaperWidth = 0;    // mm
  double PaperHeight = 0;   // mm
};
