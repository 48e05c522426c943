// Replaying metafiles onto white images and finding where their ink lies, for the glyph tests.
#include "InkImage.h"

#include "platform/MetafilePainter.h"
#include "render/Metafile.h"

#include <QDir>
#include <QPainter>

#include <cmath>

namespace {

constexpr int MidGrey = 128;

// Calls visit(x, y) for each ink pixel of area in row-major order, and backs every ink query
// below.
template <typename Visit>
void forEachInk(const QImage& image, QRect area, Visit visit) {
  // A null area means the whole image, and any other area is clipped so pixels off the image are
  // never read.
  area = area.isNull() ? image.rect() : area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    // Reading a row as QRgb needs a 32-bit pixel format, such as the RGB32 that renderOnWhite
    // makes.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (isInk(line[x])) visit(x, y);
  }
}

}  // namespace

QImage renderOnWhite(MetafilePainter& painter, const Metafile& metafile, double pixelsPerUnit) {
  // The image is the sheet size times pixelsPerUnit, rounded to whole pixels: a 1169 by 827 sheet
  // at 3 becomes 3507 by 2481.
  QImage image(static_cast<int>(std::lround(metafile.Width() * pixelsPerUnit)),
               static_cast<int>(std::lround(metafile.Height() * pixelsPerUnit)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter device(&image);
  // The whole image rect is the target, so the sheet is stretched edge to edge without keeping any
  // margin.
  painter.draw(device, metafile, QRectF(image.rect()));
  return image;
}

// qGray weights the channels, so a grey of 127 counts as ink and 128 does not.
bool isInk(QRgb pixel) { return qGray(pixel) < MidGrey; }

int inkCount(const QImage& image, QRect area) {
  int count = 0;
  forEachInk(image, area, [&count](int, int) { ++count; });
  return count;
}

QRect inkBox(const QImage& image, QRect area) {
  QRect box;
  // Uniting one-pixel rects grows the box from a null rect, so an area without ink yields a null
  // QRect.
  forEachInk(image, area, [&box](int x, int y) { box |= QRect(x, y, 1, 1); });
  return box;
}

QPointF inkCentre(const QImage& image, QRect area) {
  QPointF sum;
  int count = 0;
  forEachInk(image, area, [&](int x, int y) {
    sum += QPointF(x + 0.5, y + 0.5);
    ++count;
  });
  // Pixel centres are averaged, so ink in the single pixel (4, 7) gives (4.5, 7.5); no ink gives
  // (0, 0).
  return count == 0 ? QPointF() : sum / count;
}

double inkOverlap(const QImage& a, const QImage& b) {
  int both = 0;
  int either = 0;
  for (int y = 0; y < qMin(a.height(), b.height()); ++y)
    for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
      const bool inkA = isInk(a.pixel(x, y));
      const bool inkB = isInk(b.pixel(x, y));
      both += inkA && inkB;
      either += inkA || inkB;
    }
  // Only the region both images share is compared, and two inkless images count as fully
  // overlapping.
  return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

void saveForInspection(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("KELVANE_TEST_OUTPUT");
  // An unset variable or a folder that cannot be made writes nothing, and save's own result is
  // ignored.
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  image.save(QDir(folder).filePath(name + u".png"_qs));
}
