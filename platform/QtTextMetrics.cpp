// Text measured from the installed fonts, for the renderer's layout.
#include "platform/QtTextMetrics.h"

#include "common/ShiftJis.h"
#include "common/UnitConversion.h"
#include "platform/CharacterCode.h"
#include "platform/Cp932QString.h"
#include "platform/FontFace.h"
#include "platform/FontResolver.h"

QtTextMetrics::QtTextMetrics(FontResolver& resolver) : m_resolver(resolver) {}

// Advances are summed in em and scaled once: one character of 0.5 em at Height 25 is 12.5, rounded
// to 12.
int QtTextMetrics::TextWidth(const FontDescription& font, std::string_view text) {
  const FaceChoice& choice = m_resolver.choice(font.Face, font.Weight);
  // Keyed by the choice's address, which the resolver keeps valid for its lifetime.
  AdvanceTable& table = m_advances[&choice];
  double ems = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t length = SjisCharLength(text, offset);
    ems += advance(choice, table, text.substr(offset, length));
    offset += length;
  }
  return static_cast<int>(RoundHalfEven(ems * font.Height));
}

int QtTextMetrics::TextHeight(const FontDescription& font) { return font.Height; }

// Each advance is computed once per choice and code page 932 code, then read from the table.
double QtTextMetrics::advance(const FaceChoice& choice, AdvanceTable& table, std::string_view character) {
  const std::uint16_t code = CharacterCode(character);
  const auto found = table.find(code);
  if (found != table.end()) return found->second;
  // The first UTF-16 unit of the converted character picks both the face and the glyph.
  const char32_t unicode = Cp932ToQString(character).front().unicode();
  const FontFace& face = choice.faceFor(unicode);
  return table.emplace(code, face.advance(face.glyph(unicode))).first->second;
}
