// Text metrics with fixed numbers, so that layout figures can be asserted exactly.
#include "FixedTextMetrics.h"

#include "common/ShiftJis.h"

int FixedTextMetrics::TextWidth(const FontDescription& font, std::string_view text) {
  int width = 0;
  for (const std::string_view character : SjisChars(text))
    width += (m_halfWidthIsNarrow && !IsSjisDoubleByte(character)) ? font.Height / 2 : font.Height;
  return width;
}

int FixedTextMetrics::TextHeight(const FontDescription& font) { return font.Height; }
