// Replays a metafile onto any QPainter: the screen, an image or a printer page.
#include "platform/MetafilePainter.h"

#include "platform/FontFace.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

constexpr double BoldStrikes[] = {0.5, 1.0};    // extra strikes of an emboldened glyph, in steps of BoldOffset
constexpr double BoldOffset = 1.0 / 32;         // how far emboldening widens a glyph, em
constexpr double SmallestPixelSize = 1.0 / 16;  // below this a glyph covers no visible part of a pixel

// Logical pixels per sheet unit; with an unequal stretch, the mean of the two directions.
double logicalScale(const QTransform& sheetToLogical) { return std::sqrt(std::abs(sheetToLogical.determinant())); }

}  // namespace

MetafilePainter::MetafilePainter(FontResolver& resolver) : m_walker(resolver) {}

void MetafilePainter::draw(QPainter& painter, const Metafile& metafile, const QRectF& target) {
  if (!painter.isActive() || metafile.Width() <= 0 || metafile.Height() <= 0 || target.isEmpty()) return;
  painter.save();
  m_painter = &painter;
  m_painterTransform = painter.worldTransform();
  m_pixelRatio = painter.device()->devicePixelRatio();
  m_walker.walk(metafile, target, *this);
  m_painter = nullptr;
  painter.restore();
}

void MetafilePainter::fillRect(const QRectF& rect, const QTransform& sheetToTarget, const QColor& color) {
  m_painter->setWorldTransform(sheetToTarget * m_painterTransform);
  m_painter->fillRect(rect, color);
}

void MetafilePainter::drawPicture(const StretchPictureCommand& picture, const QRectF& rect,
                                  const QTransform& sheetToTarget) {
  const std::shared_ptr<const RasterImage> image = picture.Pixels();
  if (!image || image->Width <= 0 || image->Height <= 0) return;
  if (image != m_pictureSource) {
    // The QImage only points at the shared pixels; they are not copied.
    m_pictureSource = image;
    m_picture = QImage(m_pictureSource->Pixels.data(), m_pictureSource->Width, m_pictureSource->Height,
                       m_pictureSource->Width * 4, QImage::Format_RGBA8888);
    m_scalingSource = QImage();
    m_scaledPicture = QImage();
  }
  const QTransform sheetToLogical = sheetToTarget * m_painterTransform;
  if (m_painter->paintEngine()->type() == QPaintEngine::Raster && sheetToLogical.type() <= QTransform::TxScale) {
    drawScaledPicture(sheetToLogical.mapRect(rect));
    return;
  }
  m_painter->setWorldTransform(sheetToLogical);
  m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
  m_painter->drawImage(rect, m_picture);
}

void MetafilePainter::drawScaledPicture(const QRectF& logicalRect) {
  // On whole device pixels, so that the scaled copy is put down without resampling.
  const QRect device(
      QPoint(qRound(logicalRect.left() * m_pixelRatio), qRound(logicalRect.top() * m_pixelRatio)),
      QPoint(qRound(logicalRect.right() * m_pixelRatio) - 1, qRound(logicalRect.bottom() * m_pixelRatio) - 1));
  if (device.isEmpty()) return;
  if (m_scaledPicture.size() != device.size()) {
    if (m_scalingSource.isNull()) m_scalingSource = m_picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_scaledPicture = m_scalingSource.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  m_scaledPicture.setDevicePixelRatio(m_pixelRatio);
  m_painter->resetTransform();
  m_painter->drawImage(QPointF(device.left() / m_pixelRatio, device.top() / m_pixelRatio), m_scaledPicture);
}

void MetafilePainter::drawGlyphs(const PlacedGlyphRun& run) {
  const QTransform sheetToLogical = run.SheetToTarget * m_painterTransform;
  const double scale = logicalScale(sheetToLogical) * m_pixelRatio;  // device pixels per sheet unit
  const double pixelSize = run.Em * scale;
  if (pixelSize < SmallestPixelSize) return;

  QList<quint32> glyphs = run.Glyphs;
  QList<QPointF> positions;  // device pixels, along the glyphs' own baseline
  positions.reserve(run.Positions.size());
  for (const QPointF& position : run.Positions) positions.append(position * pixelSize);
  // Overstrikes widen the strokes along the baseline as a bold design would; the glyphs stay text.
  if (run.SyntheticBold) {
    const qsizetype count = glyphs.size();
    for (const double strike : BoldStrikes)
      for (qsizetype k = 0; k < count; ++k) {
        glyphs.append(glyphs[k]);
        positions.append(positions[k] + QPointF(strike * BoldOffset * pixelSize, 0));
      }
  }
  QGlyphRun glyphRun;
  glyphRun.setRawFont(run.Face->rawFont(pixelSize));
  glyphRun.setGlyphIndexes(glyphs);
  glyphRun.setPositions(positions);

  // The glyphs are made at the device's size, so the transform only turns and places them; the
  // painter scales logical pixels to the device's by the pixel ratio itself.
  QTransform place = QTransform::fromScale(1 / scale, 1 / scale);
  if (run.Turned) place *= QTransform().rotate(90);
  place *= QTransform::fromTranslate(run.Origin.x(), run.Origin.y());
  m_painter->setPen(run.Color);
  m_painter->setWorldTransform(place * sheetToLogical);
  m_painter->drawGlyphRun(QPointF(), glyphRun);
}
