// WashiPaper.cpp — procedural washi texture: two scales of value noise and scattered fibres.
#include "WashiPaper.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Fibres tried. About 70 % of those whose centre falls in the title column are skipped, so fewer
// are drawn.
constexpr int FibreCount = 360;

// Scrambles h with alternating xor-shifts and multiplications, which wrap modulo 2^32. The same
// input always gives the same output, so the paper repeats for a seed.
quint32 mix(quint32 h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Dividing by 2^32 keeps the result in [0, 1). Because x and y are hashed at different depths, (x,
// y) and (y, x) get different values.
double unitHash(quint32 seed, int x, int y) {
  return mix(seed ^ mix(quint32(x) * 0x9e3779b9U ^ mix(quint32(y) + 0x632be5abU))) / 4294967296.0;
}

// Smoothstep: t = 0.5 gives 0.5, and the slope is zero at 0 and 1, so the noise shows no creases
// along lattice lines.
double smooth(double t) { return t * t * (3 - 2 * t); }

int channel(double value) { return std::clamp(int(std::lround(value)), 0, 255); }

// A small deterministic generator for the fibres (std distributions differ between libraries).
class Sequence {
 public:
  explicit Sequence(quint32 seed) : m_state(seed) {}
  // Hashes a counter that goes up by one per call, so each value depends only on the seed and on
  // how many values were drawn before it.
  double next() { return mix(m_state++ * 0x2545f491U) / 4294967296.0; }
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  quint32 m_state;
};

}  // namespace

WashiPaper::WashiPaper(quint32 seed, QSizeF sheet, double calmEdge)
    : m_seed(seed), m_sheet(sheet), m_calmEdge(calmEdge) {}

double WashiPaper::lattice(int x, int y) const { return unitHash(m_seed, x, y); }

// Blends the four surrounding lattice values with smoothed weights. floor keeps negative
// coordinates right: x = -0.3 gives ix = -1 and weight smooth(0.7).
double WashiPaper::valueNoise(double x, double y) const {
  const int ix = int(std::floor(x));
  const int iy = int(std::floor(y));
  const double fx = smooth(x - ix);
  const double fy = smooth(y - iy);
  const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * fx;
  const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * fx;
  return top + (bottom - top) * fy;
}

void WashiPaper::paint(QImage& image, const QTransform& sheetToDevice) const {
  const QTransform deviceToSheet = sheetToDevice.inverted();
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QPointF s = deviceToSheet.map(QPointF(x + 0.5, y + 0.5));
      // Padding pixels beyond the sheet take the noise at the calm edge, so every column outside
      // the sheet copies that edge's row value.
      s.setX(std::clamp(s.x(), m_calmEdge, m_sheet.width() - m_calmEdge));
      const double cloud = valueNoise(s.x() / 110, s.y() / 110) - 0.5;  // mottling, ~100 px
      const double pulp = valueNoise(s.x() / 14, s.y() / 22) - 0.5;     // uneven pulp, ~15 px
      // cloud and pulp lie in [-0.5, 0.5), so lum stays between 248.8 and 254.2. With the red
      // offset of +1.5, values above 255 are clamped.
      const double lum = 251.5 + 3.0 * cloud + 2.4 * pulp;
      line[x] = qRgb(channel(lum + 1.5), channel(lum + 0.5), channel(lum - 2.5));  // a warm white
    }
  }
  paintFibres(image, sheetToDevice);
}

// Pale, slightly curved fibres; fewer where the title and the names are printed (the centre column
// above and below the knot), none near the left and right edges.
void WashiPaper::paintFibres(QImage& image, const QTransform& sheetToDevice) const {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(sheetToDevice);
  Sequence random(m_seed);
  // A fibre reaches at most half its length, 32 px, from its centre, so it ends well inside the
  // calm strip.
  const double margin = m_calmEdge + 70;
  for (int i = 0; i < FibreCount; ++i) {
    const QPointF centre(random.between(margin, m_sheet.width() - margin), random.between(10, m_sheet.height() - 10));
    const double length = random.between(14, 64);
    const double angle = random.between(0, 2 * std::numbers::pi);
    const double bend = random.between(-0.2, 0.2) * length;
    const double width = random.between(0.5, 1.2);
    const int alpha = int(random.between(8, 22));
    const bool titleColumn = std::abs(centre.x() - m_sheet.width() / 2) < 0.15 * m_sheet.width() &&
                             std::abs(centre.y() - m_sheet.height() / 2) > 0.16 * m_sheet.height();
    // The extra draw happens only for title-column fibres, which shifts the values of every later
    // fibre.
    if (titleColumn && random.next() < 0.7) continue;
    const QPointF along(std::cos(angle) * length / 2, std::sin(angle) * length / 2);
    // Perpendicular to the fibre and bend long, so the curve's midpoint lies bend / 2 off the
    // straight chord.
    const QPointF across(-along.y() / (length / 2) * bend, along.x() / (length / 2) * bend);
    QPainterPath fibre(centre - along);
    fibre.quadTo(centre + across, centre + along);
    painter.setPen(QPen(QColor(168, 150, 120, alpha), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(fibre);
  }
}
