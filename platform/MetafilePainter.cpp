// Replays a metafile onto any QPainter: the screen, an image, a PDF or a printer page.
#include "platform/MetafilePainter.h"

#include "platform/Cp932Text.h"
#include "platform/FontFace.h"
#include "platform/FontResolver.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

constexpr int MaxNesting = 8;                   // a picture that holds itself stops here
constexpr double BoldStrikes[] = {0.5, 1.0};    // extra strikes of an emboldened glyph, in steps of BoldOffset
constexpr double BoldOffset = 1.0 / 32;         // how far emboldening widens a glyph, em
constexpr double SmallestPixelSize = 1.0 / 16;  // below this a glyph covers no visible part of a pixel

QColor bgrColor(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Right and bottom of a sheet rectangle are exclusive, so its size is their difference.
QRectF toRectF(const SheetRect& rect) {
  return QRectF(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// The transform that stretches a frame of width × height from (0, 0) onto target.
QTransform frameOnto(int width, int height, const QRectF& target) {
  return QTransform(target.width() / width, 0, 0, target.height() / height, target.x(), target.y());
}

// Logical pixels per sheet unit; with an unequal stretch, the mean of the two directions.
double logicalScale(const QTransform& sheetToLogical) { return std::sqrt(std::abs(sheetToLogical.determinant())); }

}  // namespace

MetafilePainter::MetafilePainter(FontResolver& resolver) : m_resolver(resolver), m_shaper(resolver) {}

void MetafilePainter::draw(QPainter& painter, const Metafile& metafile, const QRectF& target) {
  if (!painter.isActive() || metafile.Width() <= 0 || metafile.Height() <= 0 || target.isEmpty()) return;
  painter.save();
  m_pixelRatio = painter.device()->devicePixelRatio();
  replay(painter, metafile, frameOnto(metafile.Width(), metafile.Height(), target) * painter.worldTransform(), 0);
  painter.restore();
}

void MetafilePainter::replay(QPainter& painter, const Metafile& metafile, const QTransform& sheetToLogical, int depth) {
  for (const MetafileCommand& command : metafile.Commands()) {
    if (const auto* fill = std::get_if<FillRectCommand>(&command)) {
      drawFill(painter, *fill, sheetToLogical);
    } else if (const auto* character = std::get_if<VerticalCharCommand>(&command)) {
      drawVerticalChar(painter, *character, sheetToLogical);
    } else if (const auto* text = std::get_if<HorizontalTextCommand>(&command)) {
      drawHorizontalText(painter, *text, sheetToLogical);
    } else if (const auto* stretch = std::get_if<StretchMetafileCommand>(&command)) {
      const Metafile* picture = stretch->Picture.get();
      const QRectF rect = toRectF(stretch->Rect);
      if (picture == nullptr || picture->IsEmpty() || picture->Width() <= 0 || picture->Height() <= 0 ||
          rect.isEmpty() || depth >= MaxNesting)
        continue;
      replay(painter, *picture, frameOnto(picture->Width(), picture->Height(), rect) * sheetToLogical, depth + 1);
    } else if (const auto* picture = std::get_if<StretchPictureCommand>(&command)) {
      drawPicture(painter, *picture, sheetToLogical);
    }
  }
}

void MetafilePainter::drawFill(QPainter& painter, const FillRectCommand& command, const QTransform& sheetToLogical) {
  painter.setWorldTransform(sheetToLogical);
  painter.fillRect(toRectF(command.Rect), bgrColor(command.Color));
}

void MetafilePainter::drawPicture(QPainter& painter, const StretchPictureCommand& command,
                                  const QTransform& sheetToLogical) {
  const QRectF rect = toRectF(command.Rect);
  if (!command.Image || command.Image->Width <= 0 || command.Image->Height <= 0 || rect.isEmpty()) return;
  if (command.Image != m_pictureSource) {
    // The QImage only points at the shared pixels; they are not copied.
    m_pictureSource = command.Image;
    m_picture = QImage(m_pictureSource->Pixels.data(), m_pictureSource->Width, m_pictureSource->Height,
                       m_pictureSource->Width * 4, QImage::Format_RGBA8888);
    m_scalingSource = QImage();
    m_scaledPicture = QImage();
  }
  if (painter.paintEngine()->type() == QPaintEngine::Raster && sheetToLogical.type() <= QTransform::TxScale) {
    drawScaledPicture(painter, sheetToLogical.mapRect(rect));
    return;
  }
  painter.setWorldTransform(sheetToLogical);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect, m_picture);
}

void MetafilePainter::drawScaledPicture(QPainter& painter, const QRectF& logicalRect) {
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
  painter.resetTransform();
  painter.drawImage(QPointF(device.left() / m_pixelRatio, device.top() / m_pixelRatio), m_scaledPicture);
}

void MetafilePainter::drawVerticalChar(QPainter& painter, const VerticalCharCommand& command,
                                       const QTransform& sheetToLogical) {
  const double em = command.Font.Height;
  const VerticalGlyph& glyph = m_shaper.shape(command.Font, command.Char);
  if (glyph.Face == nullptr || em <= 0) return;
  painter.setPen(bgrColor(command.Font.Color));
  const QPointF origin(command.X + glyph.Origin.x() * em, command.Y + glyph.Origin.y() * em);
  drawRun(painter, GlyphRun{glyph.Face, {glyph.Glyph}, {QPointF()}}, sheetToLogical, origin, em, glyph.Turned,
          glyph.SyntheticBold);
}

void MetafilePainter::drawHorizontalText(QPainter& painter, const HorizontalTextCommand& command,
                                         const QTransform& sheetToLogical) {
  const double em = command.Font.Height;
  if (em <= 0) return;
  const FaceChoice& choice = m_resolver.choice(command.Font.Face, command.Font.Weight);
  painter.setPen(bgrColor(command.Font.Color));
  // One baseline for the line, where the resolved face's ascent ends when ascent and descent span the em.
  const QPointF origin(command.X, command.Y + choice.Primary->ascentShare() * em);
  GlyphRun run;
  double x = 0;  // em
  for (const QChar character : SjisToQString(command.Text)) {
    FontFace& face = choice.faceFor(character.unicode());
    if (run.Face != nullptr && run.Face != &face) {
      drawRun(painter, run, sheetToLogical, origin, em, false, choice.needsSyntheticBold(*run.Face));
      run = GlyphRun{};
    }
    run.Face = &face;
    const quint32 glyph = face.glyph(character.unicode());
    run.Glyphs.append(glyph);
    run.Positions.append(QPointF(x, 0));
    x += face.advance(glyph);
  }
  if (run.Face != nullptr)
    drawRun(painter, run, sheetToLogical, origin, em, false, choice.needsSyntheticBold(*run.Face));
}

void MetafilePainter::drawRun(QPainter& painter, const GlyphRun& run, const QTransform& sheetToLogical, QPointF origin,
                              double em, bool turned, bool syntheticBold) {
  const double scale = logicalScale(sheetToLogical) * m_pixelRatio;  // device pixels per sheet unit
  const double pixelSize = em * scale;
  if (pixelSize < SmallestPixelSize) return;

  QList<quint32> glyphs = run.Glyphs;
  QList<QPointF> positions;  // device pixels, along the glyphs' own baseline
  positions.reserve(run.Positions.size());
  for (const QPointF& position : run.Positions) positions.append(position * pixelSize);
  // Overstrikes widen the strokes along the baseline as a bold design would; the glyphs stay text.
  if (syntheticBold) {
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
  if (turned) place *= QTransform().rotate(90);
  place *= QTransform::fromTranslate(origin.x(), origin.y());
  painter.setWorldTransform(place * sheetToLogical);
  painter.drawGlyphRun(QPointF(), glyphRun);
}
