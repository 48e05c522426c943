// How the renderer measures text; the desktop side answers from real fonts, tests from fixed numbers.
#pragma once

#include "render/FontDescription.h"

#include <string_view>

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Advance width of code page 932 text set horizontally in font, sheet units.
  virtual int TextWidth(const FontDescription& font, std::string_view text) = 0;
  // Height of any text in font, sheet units.
  virtual int TextHeight(const FontDescription& font) = 0;
};
