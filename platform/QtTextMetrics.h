// Text measured from the installed fonts, for the renderer's layout.
#pragma once

#include "render/TextMetrics.h"

#include <cstdint>
#include <unordered_map>

class FontResolver;
struct FaceChoice;

// Measures with the fonts' design advances at a pixel size equal to the em height in sheet units,
// so results never depend on a screen's resolution or on hinting: "あ" in IPAMincho at Height 27
// is 27 wide on every machine. Advances are cached per face choice and character.
class QtTextMetrics : public TextMetrics {
 public:
  explicit QtTextMetrics(FontResolver& resolver);

  // The advances of the characters summed and rounded half to even; sheet units. Emboldening a
  // face that has no bold design does not widen it.
  int TextWidth(const FontDescription& font, std::string_view text) override;
  // The em height asked for, sheet units.
  int TextHeight(const FontDescription& font) override;

 private:
  using AdvanceTable = std::unordered_map<std::uint16_t, double>;  // code page 932 code → em

  double advance(const FaceChoice& choice, AdvanceTable& table, std::string_view character);

  FontResolver& m_resolver;
  std::unordered_map<const FaceChoice*, AdvanceTable> m_advances;
};
