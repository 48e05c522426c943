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
// Below the rounding of any number on the page: a glyph this close to where the pen stands is
// shown from there.
constexpr double PenSlack = 1e-6;
constexpr int FillAndStrokeText = 2;

// Target units per sheet unit; with an unequal stretch, the mean of the two directions.
double targetScale(const QTransform& sheetToTarget) { return std::sqrt(std::abs(sheetToTarget.determinant())); }

}  // namespace

PdfSheetPainter::PdfSheetPainter(PdfDocumentWriter& document, PdfContentStream& content)
    : m_document(document), m_page(content), m_content(&content) {}

void PdfSheetPainter::fillRect(const QRectF& rect, const QTransform& sheetToTarget, const QColor& color) {
  endText();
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
  endText();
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

  beginText();
  setFont(upright ? font.verticalObject() : font.horizontalObject());
  if (run.SyntheticBold) {
    // One stroked glyph instead of overstrikes keeps the text single.
    setColours(run.Color, run.Color, BoldStroke * run.Em * targetScale(run.SheetToTarget), FillAndStrokeText);
  } else {
    setColours(run.Color, m_text.Stroke, m_text.LineWidth, FillText);
  }
  for (qsizetype k = 0; k < run.Glyphs.size(); ++k) {
    const quint32 glyph = run.Glyphs[k];
    QTransform matrix = flip * QTransform::fromTranslate(run.Positions[k].x(), run.Positions[k].y()) * emToTarget;
    // The overstrikes reach BoldOffset along the baseline; the stroke grows both ways from the middle.
    if (run.SyntheticBold) matrix = QTransform::fromTranslate(BoldOffset / 2, 0) * matrix;
    // A vertical font sets a glyph by its vertical origin; the glyph's own origin stays where the screen has it.
    if (upright) matrix = QTransform::fromTranslate(run.Face->advance(glyph) / 2, VerticalOriginRise) * matrix;
    const QString& text = k < run.Texts.size() ? run.Texts[k] : QString();
    // Within a column the column's own text already says what every glyph stands for.
    const bool mapped = font.use(glyph, text) || m_columnDepth > 0;
    if (mapped) {
      showGlyph(matrix, font.code(glyph), font.advance(glyph, upright));
    } else {
      flushGlyphs();
      m_content->beginActualText(text);
      showGlyph(matrix, font.code(glyph), font.advance(glyph, upright));
      flushGlyphs();
      m_content->endActualText();
    }
    if (m_columnDepth > 0) m_columnText += text;
  }
  // A column's glyphs share one text object, which the column's end closes.
  if (m_columnDepth == 0) endText();
}

void PdfSheetPainter::beginColumn() {
  // A column inside a column's merge picture belongs to the outer column's text.
  if (m_columnDepth++ > 0) return;
  endText();
  m_column.clear();
  m_columnText.clear();
  m_content = &m_column;
}

void PdfSheetPainter::endColumn() {
  if (m_columnDepth == 0 || --m_columnDepth > 0) return;
  endText();
  m_content = &m_page;
  if (m_columnText.isEmpty()) {
    m_page.append(m_column);
    return;
  }
  m_page.beginActualText(m_columnText);
  m_page.append(m_column);
  m_page.endActualText();
}

void PdfSheetPainter::beginText() {
  if (m_text.Open) return;
  m_content->beginText();
  // A text object starts at the origin; the font and colours go on from the one before.
  m_text.Open = true;
  m_text.HasLine = false;
}

void PdfSheetPainter::endText() {
  if (!m_text.Open) return;
  flushGlyphs();
  m_content->endText();
  m_text.Open = false;
}

void PdfSheetPainter::setFont(int fontObject) {
  if (fontObject == m_text.Font) return;
  flushGlyphs();
  m_content->font(PdfDocumentWriter::fontName(fontObject));
  m_text.Font = fontObject;
}

void PdfSheetPainter::setColours(const QColor& fill, const QColor& stroke, double lineWidth, int renderMode) {
  if (fill != m_text.Fill || stroke != m_text.Stroke || lineWidth != m_text.LineWidth ||
      renderMode != m_text.RenderMode)
    flushGlyphs();
  if (fill != m_text.Fill) m_content->fillColor(fill);
  if (stroke != m_text.Stroke) m_content->strokeColor(stroke);
  if (lineWidth != m_text.LineWidth) m_content->lineWidth(lineWidth);
  if (renderMode != m_text.RenderMode) m_content->textRenderMode(renderMode);
  m_text.Fill = fill;
  m_text.Stroke = stroke;
  m_text.LineWidth = lineWidth;
  m_text.RenderMode = renderMode;
}

void PdfSheetPainter::showGlyph(const QTransform& matrix, quint32 code, const QPointF& advance) {
  const QTransform written(PdfContentStream::rounded(matrix.m11()), PdfContentStream::rounded(matrix.m12()),
                           PdfContentStream::rounded(matrix.m21()), PdfContentStream::rounded(matrix.m22()),
                           PdfContentStream::rounded(matrix.dx()), PdfContentStream::rounded(matrix.dy()));
  const QTransform& line = m_text.Line;
  const bool sameAxes = m_text.HasLine && written.m11() == line.m11() && written.m12() == line.m12() &&
                        written.m21() == line.m21() && written.m22() == line.m22() && line.determinant() != 0;
  if (!sameAxes) {
    flushGlyphs();
    m_content->textMatrix(written);
    m_text.Line = written;
    m_text.HasLine = true;
    m_text.Pen = QPointF();
  } else {
    // A move within the line's space, measured from the line as the reader has it, so that
    // rounding never adds up along a column.
    const QTransform axes(line.m11(), line.m12(), line.m21(), line.m22(), 0, 0);
    const QPointF move = axes.inverted().map(QPointF(matrix.dx() - line.dx(), matrix.dy() - line.dy()));
    const QPointF step(PdfContentStream::rounded(move.x()), PdfContentStream::rounded(move.y()));
    // Where the glyph before left the pen, the glyph simply follows it in the same string.
    const QPointF off = step - m_text.Pen;
    if (m_text.Codes.isEmpty() || std::abs(off.x()) > PenSlack || std::abs(off.y()) > PenSlack) {
      flushGlyphs();
      m_content->moveText(step.x(), step.y());
      m_text.Line = QTransform::fromTranslate(step.x(), step.y()) * line;
      m_text.Pen = QPointF();
    }
  }
  m_text.Codes += PdfContentStream::glyphCode(code);
  m_text.Pen += advance;
}

void PdfSheetPainter::flushGlyphs() {
  if (m_text.Codes.isEmpty()) return;
  m_content->showGlyphs(m_text.Codes);
  m_text.Codes.clear();
}
