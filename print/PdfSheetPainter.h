// Writes a replayed sheet into the content of a PDF page.
#pragma once

#include "platform/MetafileSink.h"

class PdfContentStream;
class PdfDocumentWriter;

// Draws fills, pictures and glyph runs into a page's content, in the coordinates the content is
// in when the sink starts, y downwards. Every glyph is text in an embedded subset of its face:
// upright characters of vertical text in the face's vertical-writing font and turned ones turned,
// so that a text extractor reads each column as one line from its top, and what a glyph stands
// for goes into the font's ToUnicode map or, where that already says otherwise, beside the glyph.
class PdfSheetPainter : public MetafileSink {
 public:
  PdfSheetPainter(PdfDocumentWriter& document, PdfContentStream& content);

  void fillRect(const QRectF& rect, const QTransform& sheetToTarget, const QColor& color) override;
  void drawPicture(const std::shared_ptr<const RasterImage>& image, const QRectF& rect,
                   const QTransform& sheetToTarget) override;
  void drawGlyphs(const PlacedGlyphRun& run) override;

 private:
  PdfDocumentWriter& m_document;
  PdfContentStream& m_content;
};
