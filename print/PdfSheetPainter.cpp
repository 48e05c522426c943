// Writes a replayed sheet into the content of a PDF page.
#include "print/PdfSheetPainter.h"

#include "platform/FontFace.h"
#include "print/PdfContentStream.h"
#include "print/PdfDocumentWriter.h"
#include "print/PdfEmbeddedFont.h"

#include <cmath>

namespace {

constexpr double BoldOffset = 1.0 / 32;  // how far emboldening widens a glyph, em, as on the screen
// A stroke of this width adds as much ink around an outline as the screen's overstrikes, which
// widen it by BoldOffset across its edges only (on average 2/π of its length).
constexpr double BoldStroke = BoldOffset * 2 / 3.14159265358979;
// Where a vertical-writing font puts a glyph's vertical origin by default: above its horizontal
// origin by this part of an em, and half its advance to the right.
constexpr double VerticalOriginRise = 0.88;
constexpr int FillText = 0;
constexpr int FillAndStrokeText = 2;

// Target units per sheet unit; with an unequal stretch, the mean of the two directions.
double targetScale(const QTransform& sheetToTarget) { return std::sqrt(std::abs(sheetToTarget.determinant())); }

}  // namespace

PdfSheetPainter::PdfSheetPainter(PdfDocumentWriter& document, PdfContentStream& content)
    : m_document(document), m_page(content), m_content(&content) {}

void PdfSheetPainter::fillRect(const QRectF& rect, const QTransform& sheetToTarget, const QColor& color) {
  m_content->saveState();
  m_content->transform(sheetToTarget);
  m_content->fillColor(color);
  m_content->fillRectangle(rect);
  m_content->restoreState();
}

void PdfSheetPainter::drawPicture(const StretchPictureCommand& picture, const QRectF& rect,
                                  const QTransform& sheetToTarget) {
  const QByteArray name = m_document.imageName(picture);
  if (name.isEmpty()) return;
  m_content->saveState();
  // An image fills the unit square with its first row at the top, where y is 1.
  m_content->transform(QTransform(rect.width(), 0, 0, -rect.height(), rect.left(), rect.bottom()) * sheetToTarget);
  m_content->drawImage(name);
  m_content->restoreState();
}

void PdfSheetPainter::drawGlyphs(const PlacedGlyphRun& run) {
  if (run.Face == nullptr || run.Glyphs.isEmpty()) return;
  PdfEmbeddedFont& font = m_document.font(*run.Face);
  const bool upright = run.Vertical && !run.Turned;
  // From the run's em space, y downwards, to the target; glyph space has y upwards.
  QTransform emToTarget = QTransform::fromScale(run.Em, run.Em);
  if (run.Turned) emToTarget *= QTransform().rotate(90);
  emToTarget *= QTransform::fromTranslate(run.Origin.x(), run.Origin.y()) * run.SheetToTarget;
  const QTransform flip = QTransform::fromScale(1, -1);

  m_content->beginText();
  m_content->font(PdfDocumentWriter::fontName(upright ? font.verticalObject() : font.horizontalObject()));
  m_content->fillColor(run.Color);
  if (run.SyntheticBold) {
    // One stroked glyph instead of overstrikes keeps the text single.
    m_content->strokeColor(run.Color);
    m_content->lineWidth(BoldStroke * run.Em * targetScale(run.SheetToTarget));
    m_content->textRenderMode(FillAndStrokeText);
  } else {
    m_content->textRenderMode(FillText);
  }
  for (qsizetype k = 0; k < run.Glyphs.size(); ++k) {
    const quint32 glyph = run.Glyphs[k];
    QTransform matrix = flip * QTransform::fromTranslate(run.Positions[k].x(), run.Positions[k].y()) * emToTarget;
    // The overstrikes reach BoldOffset along the baseline; the stroke grows both ways from the middle.
    if (run.SyntheticBold) matrix = QTransform::fromTranslate(BoldOffset / 2, 0) * matrix;
    // A vertical font sets a glyph by its vertical origin; the glyph's own origin stays where the screen has it.
    if (upright) matrix = QTransform::fromTranslate(run.Face->advance(glyph) / 2, VerticalOriginRise) * matrix;
    m_content->textMatrix(matrix);
    const QString& text = k < run.Texts.size() ? run.Texts[k] : QString();
    // Within a column the column's own text already says what every glyph stands for.
    const bool mapped = font.use(glyph, text) || m_columnDepth > 0;
    if (!mapped) m_content->beginActualText(text);
    m_content->showGlyph(font.code(glyph));
    if (!mapped) m_content->endActualText();
    if (m_columnDepth > 0) m_columnText += text;
  }
  m_content->endText();
}

void PdfSheetPainter::beginColumn() {
  // A column inside a column's merge picture belongs to the outer column's text.
  if (m_columnDepth++ > 0) return;
  m_column = PdfContentStream();
  m_columnText.clear();
  m_content = &m_column;
}

void PdfSheetPainter::endColumn() {
  if (m_columnDepth == 0 || --m_columnDepth > 0) return;
  m_content = &m_page;
  if (m_columnText.isEmpty()) {
    m_page.append(m_column);
    return;
  }
  m_page.beginActualText(m_columnText);
  m_page.append(m_column);
  m_page.endActualText();
}
