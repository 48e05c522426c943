// Text metrics with fixed numbers, so that layout figures can be asserted exactly.
#pragma once

#include "render/TextMetrics.h"

// Every character is one em wide and high, as with a full-width face: a 20-point font (27 units)
// gives cw = th = 27. A half-width character measures half an em when halfWidthIsNarrow is set.
class FixedTextMetrics : public TextMetrics {
 public:
  explicit FixedTextMetrics(bool halfWidthIsNarrow = false) : m_halfWidthIsNarrow(halfWidthIsNarrow) {}
  int TextWidth(const FontDescription& font, std::string_view text) override;
  int TextHeight(const FontDescription& font) override;

 private:
  bool m_halfWidthIsNarrow;
};
