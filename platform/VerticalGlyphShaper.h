// How each character of vertical text is drawn in its cell: upright, in the font's vertical form
// where it has one, or turned.
#pragma once

#include "render/FontDescription.h"

#include <QPointF>

#include <cstdint>
#include <string_view>
#include <unordered_map>

class FontFace;
class FontResolver;
struct FaceChoice;
struct hb_buffer_t;

// One character placed in its cell, the square of one em that extends to the left of and down
// from the cell's top-right corner.
struct VerticalGlyph {
  FontFace* Face = nullptr;  // null when there is nothing to draw
  quint32 Glyph = 0;
  bool Turned = false;         // turned 90° clockwise about Origin, as text running downwards
  bool SyntheticBold = false;  // bold was asked for and Face has no bold design
  QPointF Origin;              // the glyph's origin from the cell's top-right corner, em, y downwards
};

// With an "@" face a double-byte character stands upright and takes the font's vertical form
// (OpenType vert/vrt2, shaped top to bottom by HarfBuzz and placed by the font's vertical
// metrics). One that Unicode turns in vertical text (orientation R or Tr) and that has no vertical
// form of its own design is turned instead. Single-byte characters, and every character of a face
// without "@", are turned, as text set at an escapement of 270° is. A font whose vertical forms are
// not what they stand for (Droid Sans Fallback's point at unrelated glyphs) is drawn without them.
// Results are cached per face and character.
class VerticalGlyphShaper {
 public:
  explicit VerticalGlyphShaper(FontResolver& resolver);
  ~VerticalGlyphShaper();
  VerticalGlyphShaper(const VerticalGlyphShaper&) = delete;
  VerticalGlyphShaper& operator=(const VerticalGlyphShaper&) = delete;

  // character: the code page 932 bytes of one character; only its first character counts.
  const VerticalGlyph& shape(const FontDescription& font, std::string_view character);

 private:
  // A character shaped top to bottom: its glyph, and the glyph's origin from the cell's top
  // centre, em, y downwards.
  struct Shaped {
    quint32 Glyph = 0;
    QPointF Origin;
  };

  VerticalGlyph place(const FaceChoice& choice, std::string_view character);
  Shaped shapeDownwards(FontFace& face, char32_t character, bool verticalForms);
  bool hasSoundVerticalForms(FontFace& face);

  FontResolver& m_resolver;
  hb_buffer_t* m_buffer;
  std::unordered_map<const FaceChoice*, std::unordered_map<std::uint16_t, VerticalGlyph>> m_cache;
  std::unordered_map<const FontFace*, bool> m_soundVerticalForms;
};
