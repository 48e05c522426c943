// One installed font face: its design metrics read through HarfBuzz and its raw fonts for drawing.
#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>

struct hb_face_t;
struct hb_font_t;

// A family at one weight. Glyph ids, advances and extents come from the font's own tables in
// design units, so no measure depends on a screen's resolution or on hinting.
class FontFace {
 public:
  FontFace(const QString& family, bool bold);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // False when the face's OpenType tables cannot be read (a Type 1 font); such a face is not used.
  bool isValid() const { return m_unitsPerEm > 0; }
  // True when the face itself is bold, not emboldened by drawing.
  bool isBold() const;
  QString family() const { return m_base.familyName(); }
  int unitsPerEm() const { return m_unitsPerEm; }

  // The glyph the font maps character to; 0, the missing-glyph box, when it has none.
  quint32 glyph(char32_t character) const;
  // True when the font maps character to a glyph that draws it: a glyph with an outline, or any
  // glyph for a space. Some fonts map characters they were never drawn for to empty outlines.
  bool hasGlyph(char32_t character) const;
  // Horizontal advance of glyph, em.
  double advance(quint32 glyph) const;
  // Ascent as a part of ascent + descent: the baseline's depth below the top, em, when the two
  // together are scaled to span one em.
  double ascentShare() const { return m_ascentShare; }

  // HarfBuzz's font at one unit per design unit; lives as long as this face.
  hb_font_t* harfBuzzFont() const { return m_hbFont; }

  // The face at pixelSize device pixels per em, unhinted; cached per size.
  QRawFont rawFont(qreal pixelSize);

 private:
  QRawFont m_base;
  hb_face_t* m_hbFace = nullptr;
  hb_font_t* m_hbFont = nullptr;
  int m_unitsPerEm = 0;
  double m_ascentShare = 0.8;
  QHash<qint64, QRawFont> m_sizes;
  mutable QHash<char32_t, bool> m_drawn;  // hasGlyph's answers
};
