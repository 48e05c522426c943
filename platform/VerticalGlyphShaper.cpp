// How each character of vertical text is drawn in its cell: upright, in the font's vertical form
// where it has one, or turned.
#include "platform/VerticalGlyphShaper.h"

#include "common/ShiftJis.h"
#include "platform/CharacterCode.h"
#include "platform/Cp932QString.h"
#include "platform/FontFace.h"
#include "platform/FontResolver.h"

#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// vrt2 where a font has it; vert is what the IPA fonts carry.
const std::array<hb_feature_t, 2> VerticalFeatures = {
    hb_feature_t{HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    hb_feature_t{HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};
constexpr char32_t CornerBracket = U'「';
constexpr double ExtentTolerance = 0.1;  // part of the larger extent that a turned outline may differ by

// Characters that Unicode turns sideways in vertical text when no vertical form exists (UAX #50).
bool turnsInVerticalText(char32_t character) {
  const auto orientation = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_VERTICAL_ORIENTATION);
  return orientation == U_VO_ROTATED || orientation == U_VO_TRANSFORMED_ROTATED;
}

bool nearlyEqual(int a, int b) { return std::abs(a - b) <= ExtentTolerance * std::max(std::abs(a), std::abs(b)); }

// Whether two glyphs' outlines have the same width and height, or each the other's when turned.
bool sameOutlineSize(const FontFace& face, quint32 first, quint32 second, bool turned) {
  hb_glyph_extents_t a{};
  hb_glyph_extents_t b{};
  hb_font_get_glyph_extents(face.harfBuzzFont(), first, &a);
  hb_font_get_glyph_extents(face.harfBuzzFont(), second, &b);
  // HarfBuzz gives heights downwards, as negative numbers.
  const int secondWidth = turned ? -b.height : b.width;
  const int secondHeight = turned ? b.width : -b.height;
  return nearlyEqual(a.width, secondWidth) && nearlyEqual(-a.height, secondHeight);
}

// False for a substitute that is only the same outline again, as a proportional face's full-width
// glyph for vertical use is.
bool isVerticalDesign(const FontFace& face, quint32 horizontal, quint32 substitute) {
  return substitute != horizontal && !sameOutlineSize(face, horizontal, substitute, false);
}

// Where a glyph's ink is centred above its baseline, em.
double inkMiddleAboveBaseline(const FontFace& face, quint32 glyph) {
  hb_glyph_extents_t extents{};
  if (!hb_font_get_glyph_extents(face.harfBuzzFont(), glyph, &extents)) return 0;
  // HarfBuzz gives the top as y_bearing and the height downwards, as a negative number.
  return (extents.y_bearing + extents.height / 2.0) / face.unitsPerEm();
}

// The space before a turned glyph along the column that centres its advance in the cell, em: a
// half-width letter's half em sits in the middle, not at the top.
double alongColumnMargin(const FontFace& face, quint32 glyph) { return std::max(0.0, (1 - face.advance(glyph)) / 2); }

}  // namespace

VerticalGlyphShaper::VerticalGlyphShaper(FontResolver& resolver) : m_resolver(resolver), m_buffer(hb_buffer_create()) {}

VerticalGlyphShaper::~VerticalGlyphShaper() { hb_buffer_destroy(m_buffer); }

const VerticalGlyph& VerticalGlyphShaper::shape(const FontDescription& font, std::string_view character) {
  static const VerticalGlyph nothing;
  if (character.empty()) return nothing;
  character = SjisFirstChar(character);
  const FaceChoice& choice = m_resolver.choice(font.Face, font.Weight);
  auto& glyphs = m_cache[&choice];
  const std::uint16_t code = CharacterCode(character);
  const auto found = glyphs.find(code);
  if (found != glyphs.end()) return found->second;
  return glyphs.emplace(code, place(choice, character)).first->second;
}

VerticalGlyph VerticalGlyphShaper::place(const FaceChoice& choice, std::string_view character) {
  const char32_t unicode = Cp932ToQString(character).front().unicode();
  FontFace& face = choice.faceFor(unicode);
  VerticalGlyph placed;
  placed.Face = &face;
  placed.SyntheticBold = choice.needsSyntheticBold(face);
  placed.Glyph = face.glyph(unicode);

  if (choice.Vertical && IsSjisDoubleByte(character) && face.harfBuzzFont() != nullptr) {
    const Shaped shaped = shapeDownwards(face, unicode, hasSoundVerticalForms(face));
    if (!turnsInVerticalText(unicode) || isVerticalDesign(face, placed.Glyph, shaped.Glyph)) {
      placed.Glyph = shaped.Glyph;
      placed.Origin = shaped.Origin + QPointF(-0.5, 0);
      return placed;
    }
    // A proportional face substitutes its full-width glyph, which turned fills the cell's height.
    placed.Glyph = shaped.Glyph;
    // A full-width sign turned by rule (：；－) has its ink across the column's axis, wherever its
    // design puts it above the baseline.
    placed.Turned = true;
    placed.Origin = QPointF(-0.5 - inkMiddleAboveBaseline(face, placed.Glyph), alongColumnMargin(face, placed.Glyph));
    return placed;
  }
  // Turned as text at 270°: its ascent side at the cell's right edge, the baseline below it by the
  // ascent share of one em, and its advance in the middle of the cell's height.
  placed.Turned = true;
  placed.Origin = QPointF(-face.ascentShare(), alongColumnMargin(face, placed.Glyph));
  return placed;
}

VerticalGlyphShaper::Shaped VerticalGlyphShaper::shapeDownwards(FontFace& face, char32_t character,
                                                                bool verticalForms) {
  const double unitsPerEm = face.unitsPerEm();
  if (!verticalForms) {
    // Not shaped at all: top to bottom, HarfBuzz would put Unicode's vertical presentation forms
    // in place of a vert table it is not given.
    const quint32 glyph = face.glyph(character);
    hb_position_t x = 0;
    hb_position_t y = 0;
    hb_font_get_glyph_v_origin(face.harfBuzzFont(), glyph, &x, &y);
    return {glyph, QPointF(-x / unitsPerEm, y / unitsPerEm)};
  }
  hb_buffer_clear_contents(m_buffer);
  const auto codepoint = static_cast<std::uint32_t>(character);
  hb_buffer_add_utf32(m_buffer, &codepoint, 1, 0, 1);
  hb_buffer_set_direction(m_buffer, HB_DIRECTION_TTB);
  hb_buffer_set_language(m_buffer, hb_language_from_string("ja", -1));
  hb_buffer_guess_segment_properties(m_buffer);
  hb_shape(face.harfBuzzFont(), m_buffer, VerticalFeatures.data(), VerticalFeatures.size());

  unsigned int count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(m_buffer, &count);
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(m_buffer, nullptr);
  if (count == 0) return shapeDownwards(face, character, false);
  // HarfBuzz offsets the glyph's horizontal origin from the vertical origin in design units, y upwards.
  return {info[0].codepoint, QPointF(position[0].x_offset / unitsPerEm, -position[0].y_offset / unitsPerEm)};
}

bool VerticalGlyphShaper::hasSoundVerticalForms(FontFace& face) {
  const auto found = m_soundVerticalForms.find(&face);
  if (found != m_soundVerticalForms.end()) return found->second;
  // A vertical corner bracket is the horizontal one turned; a font whose substitute is some other
  // outline has a vert table built for other glyphs.
  const quint32 horizontal = face.glyph(CornerBracket);
  const quint32 vertical = shapeDownwards(face, CornerBracket, true).Glyph;
  const bool sound = horizontal == 0 || vertical == horizontal || sameOutlineSize(face, horizontal, vertical, true);
  return m_soundVerticalForms.emplace(&face, sound).first->second;
}
