// Writes a replayed sheet into the content of a PDF page.
#pragma once

#include "platform/MetafileSink.h"
#include "print/PdfContentStream.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QTransform>

class PdfDocumentWriter;

// Draws fills, pictures and glyph runs into a page's content, in the coordinates the content is
// in when the sink starts, y downwards. A column's glyphs, handed over one by one, go into one
// text object, each placed by a move from the one before, which keeps a page's content small. Every glyph is text in an embedded subset of its face:
// upright characters of vertical text in the face's vertical-writing font and turned ones turned,
// so that a text extractor sees each column as one line running down the page. The font's
// ToUnicode map gives every glyph its character; a column is also marked with its whole text, as
// its glyphs, spaced out and partly turned, would otherwise be read as separate words.
class PdfSheetPainter : public MetafileSink {
 public:
  PdfSheetPainter(PdfDocumentWriter& document, PdfContentStream& content);

  void fillRect(const QRectF& rect, const QTransform& sheetToTarget, const QColor& color) override;
  void drawPicture(const StretchPictureCommand& picture, const QRectF& rect,
                   const QTransform& sheetToTarget) override;
  void drawGlyphs(const PlacedGlyphRun& run) override;
  void beginColumn() override;
  void endColumn() override;

 private:
  // What the open text object of m_content has set, so that each is written only when it changes.
  struct TextObject {
    bool Open = false;
    int Font = 0;  // the font object, 0 before one is set
    QColor Fill;
    QColor Stroke;
    double LineWidth = -1;
    int RenderMode = -1;
    bool HasLine = false;
    QTransform Line;  // the text line matrix as a reader computes it from the numbers written
    QPointF Pen;      // where the glyphs shown since the line began left the reader, in its space
    QByteArray Codes;  // glyph codes of the string not yet written, in hexadecimal
  };

  void beginText();
  void endText();
  void setFont(int fontObject);
  void setColours(const QColor& fill, const QColor& stroke, double lineWidth, int renderMode);
  // Shows the glyph of code at matrix, which then moves the reader by advance (em): in the string
  // of the glyph before where it stands at its pen, else by a move from the line before where the
  // axes are the same, else by a new text matrix.
  void showGlyph(const QTransform& matrix, quint32 code, const QPointF& advance);
  // Writes the glyphs collected for the current string.
  void flushGlyphs();

  PdfDocumentWriter& m_document;
  PdfContentStream& m_page;
  PdfContentStream* m_content;  // the page, or the column being collected
  int m_columnDepth = 0;        // columns begun and not yet ended
  PdfContentStream m_column;
  QString m_columnText;
  TextObject m_text;
};
