// Writes a replayed sheet into the content of a PDF page.
#pragma once

#include "platform/MetafileSink.h"
#include "print/PdfContentStream.h"

#include <QString>

class PdfDocumentWriter;

// Draws fills, pictures and glyph runs into a page's content, in the coordinates the content is
// in when the sink starts, y downwards. Every glyph is text in an embedded subset of its face:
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
  PdfDocumentWriter& m_document;
  PdfContentStream& m_page;
  PdfContentStream* m_content;  // the page, or the column being collected
  int m_columnDepth = 0;        // columns begun and not yet ended
  PdfContentStream m_column;
  QString m_columnText;
};
