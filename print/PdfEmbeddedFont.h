// One font face embedded in a PDF: the glyphs used, what each stands for, and the subset font.
#pragma once

#include "print/CffCharset.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <map>

class FontFace;
class PdfFileWriter;

// A face as two PDF fonts over one subset of its glyphs: one for horizontal writing and one for
// vertical writing, so that a text extractor reads an upright column as a line of its own. Glyph
// ids are kept in the subset; the character code of a glyph is its id, or for a CID-keyed CFF
// font its CID. Each glyph stands for the first text it was used for; the ToUnicode map written
// from that record gives every glyph, vertical forms included, its character.
class PdfEmbeddedFont {
 public:
  // Numbers the font's objects in file.
  PdfEmbeddedFont(FontFace& face, PdfFileWriter& file);

  // The objects of the horizontal and the vertical font, for a page's resources.
  int horizontalObject() const { return m_horizontal; }
  int verticalObject() const { return m_vertical; }

  // Records glyph as drawn for text; false when the glyph already stands for another text, which
  // the ToUnicode map cannot also say.
  bool use(quint32 glyph, const QString& text);
  // The character code that shows glyph.
  quint32 code(quint32 glyph) const { return m_charset.cid(glyph); }
  // How far a reader moves on after showing glyph, em of text space: the width written for the
  // horizontal font, the one em down that every glyph of the vertical font has.
  QPointF advance(quint32 glyph, bool vertical) const;

  // Writes the subset font and its dictionaries; false when no font program can be made of the
  // face, or a CID-keyed one would not show the glyphs by the codes already on the pages.
  [[nodiscard]] bool write();

 private:
  QByteArray subsetFont(bool& compactFontFormat) const;
  // Whether the subset program gives every glyph used the CID the pages show it by.
  bool keepsCids(const QByteArray& program) const;
  QByteArray baseFontName() const;
  QByteArray widths() const;
  QByteArray toUnicode() const;

  FontFace& m_face;
  PdfFileWriter& m_file;
  CffCharset m_charset;
  bool m_charsetRead = true;
  int m_horizontal;
  int m_vertical;
  std::map<quint32, QString> m_texts;  // what each glyph used stands for
};
