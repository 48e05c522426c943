// SheetComposer.cpp — the placement of knot and のし on the sheet, and the thumbnail's framing.
#include "SheetComposer.h"

#include "AwajiKnot.h"
#include "BowKnot.h"
#include "KnotFrame.h"
#include "MizuhikiDesign.h"
#include "NoshiOrnament.h"
#include "SoftShadow.h"
#include "SquareKnot.h"
#include "WashiPaper.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int Padding = 48;     // px rendered beyond each side edge, so blurs see no edge there
constexpr int Supersample = 4;  // the thumbnail is drawn this much larger, then reduced
constexpr quint32 PaperSeed = 0x6b656c76;

const QPointF SheetCentre(SheetComposer::SheetSize.width() / 2.0, SheetComposer::SheetSize.height() / 2.0);

// Cord width in px: a bundle of 5 is 23 px (about 3.9 mm) wide, so that a knot of about four
// bundle widths with its loops and tails fits the band between the upper and the lower frames
// (45 % to 55 % of the sheet height, 124 px) with a margin; ten cords are finer each.
double cordWidthFor(int cordCount) { return cordCount > 5 ? 2.5 : 4.6; }

std::optional<MizuhikiKnot> buildKnot(KnotStyle style, const KnotFrame& frame) {
  switch (style) {
    case KnotStyle::Bow:
      return BowKnot::build(frame);
    case KnotStyle::Square:
      return SquareKnot::build(frame);
    case KnotStyle::Awaji:
      return AwajiKnot::build(frame);
    case KnotStyle::None:
      break;
  }
  return MizuhikiKnot();
}

// The sheet y halfway between the highest and the lowest row the knot's cords cover, found from
// their silhouette, since cut and rounded ends and the weave make any outline from the
// centrelines inexact.
double coveredMiddle(const MizuhikiKnot& knot, const CordBundle& bundle) {
  QImage silhouette(SheetComposer::SheetSize, QImage::Format_Alpha8);
  silhouette.fill(Qt::transparent);
  QPainter painter(&silhouette);
  painter.setRenderHint(QPainter::Antialiasing);
  knot.paint(painter, bundle.silhouette());
  painter.end();
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < silhouette.height(); ++y) {
    const uchar* line = silhouette.constScanLine(y);
    if (std::any_of(line, line + silhouette.width(), [](uchar alpha) { return alpha != 0; })) {
      if (top < 0) top = y;
      bottom = y + 1;
    }
  }
  return top < 0 ? SheetCentre.y() : (top + bottom) / 2.0;
}

}  // namespace

SheetComposer::SheetComposer(const MizuhikiDesign& design)
    : m_design(design),
      m_bundle(design.cordCount, cordWidthFor(design.cordCount), design.light, design.dark, PlainEdge,
               SheetSize.width() - PlainEdge) {
  const auto weave = [&](QPointF centre) {
    return buildKnot(design.knot, KnotFrame(centre, m_bundle.width(), -Padding - 20, SheetSize.width() + Padding + 20));
  };
  // Knots rise higher above their bands than they hang below, or the other way round: each is
  // centred on the sheet's middle by what its cords cover, so it stays inside the free band.
  std::optional<MizuhikiKnot> knot = weave(SheetCentre);
  if (knot && !knot->isEmpty())
    knot = weave(SheetCentre + QPointF(0, SheetCentre.y() - coveredMiddle(*knot, m_bundle)));
  if (knot)
    m_knot = *knot;
  else
    m_error = QStringLiteral("the knot of background %1 cannot be woven").arg(design.number);
}

QImage SheetComposer::sheet() const {
  const QSize device(SheetSize.width() + 2 * Padding, SheetSize.height());
  const QImage padded = render(device, QTransform::fromTranslate(Padding, 0), m_bundle);
  QImage image = padded.copy(QRect(QPoint(Padding, 0), SheetSize));
  if (m_design.noshi) {
    // Upper right, clear of the title above the knot and of the cords.
    QPainter painter(&image);
    NoshiOrnament::paint(painter, QPointF(0.79 * SheetSize.width(), 0.25 * SheetSize.height()),
                         0.31 * SheetSize.height(), 8);
  }
  constexpr int DotsPerMetre = 5906;  // 150 dpi
  image.setDotsPerMeterX(DotsPerMetre);
  image.setDotsPerMeterY(DotsPerMetre);
  return image;
}

// A square as wide as the knot, the knot at its foot, so it reads at 32 to 35 pixels; the のし, far
// away on the sheet, is set small into the free top right corner, so that designs with and without
// it can be told apart.
QImage SheetComposer::thumbnail() const {
  const QRectF knot = m_knot.isEmpty() ? QRectF(SheetCentre - QPointF(300, 300), QSizeF(600, 600)) : m_knot.extent();
  const double side = 1.06 * std::max(knot.width(), knot.height());
  const QPointF origin(knot.center().x() - side / 2, knot.bottom() + 0.03 * side - side);
  const QSize device = ThumbnailSize * Supersample;
  QTransform sheetToDevice;
  sheetToDevice.scale(device.width() / side, device.height() / side);
  sheetToDevice.translate(-origin.x(), -origin.y());
  QImage image = render(device, sheetToDevice, m_bundle.thumbnail());
  QPainter painter(&image);
  if (m_design.noshi) NoshiOrnament::paint(painter, QPointF(0.86, 0.23) * device.width(), 0.42 * device.height(), 12);
  // A thin frame, so a white sheet still shows as a sheet in a white dialog.
  painter.setPen(QPen(QColor(200, 196, 188), Supersample));
  painter.drawRect(QRectF(QPointF(0, 0), device)
                       .adjusted(Supersample / 2.0, Supersample / 2.0, -Supersample / 2.0, -Supersample / 2.0));
  painter.end();
  return image.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage SheetComposer::render(QSize device, const QTransform& sheetToDevice, const CordBundle& bundle) const {
  QImage image(device, QImage::Format_RGB32);
  WashiPaper(PaperSeed + m_design.number, SheetSize, PlainEdge).paint(image, sheetToDevice);
  if (!m_knot.isEmpty()) {
    paintKnotShadow(image, sheetToDevice);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(sheetToDevice);
    m_knot.paint(painter, bundle);
  }
  return image;
}

// The cords stand a little off the paper: a soft shadow, offset downwards.
void SheetComposer::paintKnotShadow(QImage& image, const QTransform& sheetToDevice) const {
  const double scale = sheetToDevice.m11();
  const double w = m_bundle.width();
  QImage silhouette(image.size(), QImage::Format_ARGB32_Premultiplied);
  silhouette.fill(Qt::transparent);
  {
    QPainter painter(&silhouette);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(sheetToDevice);
    m_knot.paint(painter, m_bundle.silhouette());
  }
  SoftShadow::blur(silhouette, std::max(1, int(std::lround(0.05 * w * scale))));
  QPainter painter(&image);
  painter.setOpacity(0.28);
  painter.drawImage(QPointF(0.01 * w * scale, 0.05 * w * scale), silhouette);
}
