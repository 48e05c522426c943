// CordStrand.cpp — resampling a strand's centreline and drawing its cords as shaded, twisted paper cord.
#include "CordStrand.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Flatten = 16;  // curves are flattened at 16 times the scale, to about 1/16 px
constexpr double Spacing = 1;   // px between centreline samples
// Qt draws strokes thinner than a pixel with its cosmetic stroker, whose coverage steps slightly at
// the vertices; the plain bands at the sheet's edges must not vary, so no cord stroke is thinner.
constexpr double ThinnestStroke = 1.05;  // px
constexpr double CutSlant = 0.45;        // tangent of the angle ends are cut at, across the bundle

// Light falls from above and a little from the left, in sheet coordinates (y grows downwards).
const QPointF Light = QPointF(-0.3, -1) / std::hypot(0.3, 1.0);

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
QPointF normalOf(QPointF direction) { return {-direction.y(), direction.x()}; }

// One stroke of a cord's shading: its width and how far it is pushed towards the light, as fractions
// of the cord's width.
struct Layer {
  QColor CordPalette::*colour;
  double width;
  double towardLight;
};

const Layer Layers[] = {
    {&CordPalette::edge, 1.0, 0},          {&CordPalette::shade, 0.80, -0.06}, {&CordPalette::body, 0.56, 0.08},
    {&CordPalette::highlight, 0.26, 0.17}, {&CordPalette::sheen, 0.09, 0.22},
};

QPen cordPen(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

std::vector<QPointF> flattened(const QPainterPath& path) {
  std::vector<QPointF> points;
  for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(Flatten, Flatten))) {
    for (const QPointF& p : polygon) {
      const QPointF q = p / Flatten;
      if (points.empty() || q != points.back()) points.push_back(q);
    }
  }
  return points;
}

}  // namespace

CordStrand::CordStrand(const QPainterPath& centreline, CordTone tone, CordEnd start, CordEnd end)
    : m_tone(tone), m_start(start), m_end(end) {
  const std::vector<QPointF> dense = flattened(centreline);
  std::vector<double> along(dense.size(), 0);
  for (size_t i = 1; i < dense.size(); ++i)
    along[i] = along[i - 1] + std::hypot(dense[i].x() - dense[i - 1].x(), dense[i].y() - dense[i - 1].y());
  const double total = along.back();
  const int segments = std::max(1, int(std::ceil(total / Spacing)));
  m_step = total / segments;

  size_t k = 1;
  for (int i = 0; i <= segments; ++i) {
    const double s = std::min(i * m_step, total);
    while (k + 1 < dense.size() && along[k] < s) ++k;
    const double span = along[k] - along[k - 1];
    const double t = span > 0 ? (s - along[k - 1]) / span : 0;
    m_points.push_back(dense[k - 1] + (dense[k] - dense[k - 1]) * t);
  }
  for (size_t i = 0; i < m_points.size(); ++i) {
    const QPointF d = m_points[std::min(i + 1, m_points.size() - 1)] - m_points[i > 0 ? i - 1 : 0];
    m_directions.push_back(d / std::hypot(d.x(), d.y()));
  }
}

QPainterPath CordStrand::footprint(double width, double from, double to) const {
  const int first = std::clamp(int(std::floor(from / m_step)), 0, int(m_points.size()) - 1);
  const int last = std::clamp(int(std::ceil(to / m_step)), 0, int(m_points.size()) - 1);
  QPainterPath line(m_points[first]);
  for (int i = first + 1; i <= last; ++i) line.lineTo(m_points[i]);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line);
}

void CordStrand::paint(QPainter& painter, const CordBundle& bundle, double from, double to) const {
  const int lastSample = int(m_points.size()) - 1;
  const int first = std::clamp(int(std::floor(from / m_step)), 0, lastSample);
  const int last = std::clamp(int(std::ceil(to / m_step)), 0, lastSample);
  const double half = bundle.width() / 2;
  for (int c = 0; c < bundle.cordCount(); ++c) {
    const double offset = (c + 0.5) * bundle.cordWidth() - half;
    const double across = offset / half;
    const int a = first == 0 ? first + trim(m_start, bundle, across, 1) : first;
    const int b = last == lastSample ? last - trim(m_end, bundle, across, -1) : last;
    if (b <= a) continue;
    paintCord(painter, bundle, offset, a, b);
    paintTwist(painter, bundle, offset, a, b);
    if (m_start == CordEnd::Rounded || m_end == CordEnd::Rounded) {
      // A wrap is round: its outer cords turn away from the light.
      QColor dusk = bundle.palette(m_tone).edge;
      dusk.setAlphaF(0.45 * across * across);
      painter.setPen(cordPen(dusk, bundle.cordWidth()));
      painter.drawPath(offsetLine(a, b, offset, 0));
    }
    if (first == 0) paintEnd(painter, bundle, offset, a, m_start, 1);
    if (last == lastSample) paintEnd(painter, bundle, offset, b, m_end, -1);
  }
}

// How many samples a cord is shortened by at an end; across is its place in the bundle, -1 to 1.
// A wrap's outer cords end sooner, along a half ellipse; cut ends are slanted across the bundle.
int CordStrand::trim(CordEnd kind, const CordBundle& bundle, double across, int inward) const {
  double length = 0;
  if (kind == CordEnd::Rounded)
    length = 0.3 * bundle.width() * (1 - std::sqrt(std::max(0.0, 1 - across * across)));
  else if (kind == CordEnd::Cut)
    length = 0.5 * (1 + across * inward) * bundle.width() * CutSlant;
  return int(length / m_step);
}

QPainterPath CordStrand::offsetLine(int first, int last, double offset, double towardLight) const {
  QPainterPath line;
  for (int i = first; i <= last; ++i) {
    const QPointF n = normalOf(m_directions[i]);
    const QPointF p = m_points[i] + n * (offset + towardLight * dot(n, Light));
    if (i == first)
      line.moveTo(p);
    else
      line.lineTo(p);
  }
  return line;
}

void CordStrand::paintCord(QPainter& painter, const CordBundle& bundle, double offset, int first, int last) const {
  const CordPalette& palette = bundle.palette(m_tone);
  const double w = bundle.cordWidth();
  for (const Layer& layer : Layers) {
    painter.setPen(cordPen(palette.*layer.colour, std::max(layer.width * w, ThinnestStroke)));
    painter.drawPath(offsetLine(first, last, offset, layer.towardLight * w));
  }
}

// Paper cord is twisted: faint diagonal grooves, each with a lit lip, spaced about a cord's width.
// Their slant does not depend on the direction the strand was drawn in, like a real helix.
void CordStrand::paintTwist(QPainter& painter, const CordBundle& bundle, double offset, int first, int last) const {
  const CordPalette& palette = bundle.palette(m_tone);
  const double w = bundle.cordWidth();
  const double period = 0.95 * w;
  const double phase = std::fmod(offset * 0.37 + 7 * w, period);
  for (double s = first * m_step + phase; s <= last * m_step; s += period) {
    const int i = std::clamp(int(std::lround(s / m_step)), first, last);
    const double strength = bundle.twistStrength(m_points[i].x());
    if (strength <= 0) continue;
    const QPointF t = m_directions[i];
    const QPointF n = normalOf(t);
    const QPointF centre = m_points[i] + n * offset;
    const QPointF a = centre + n * (0.40 * w) - t * (0.28 * w);
    const QPointF b = centre - n * (0.40 * w) + t * (0.28 * w);
    QColor groove = palette.twist;
    groove.setAlphaF(groove.alphaF() * strength);
    QColor lip = palette.highlight;
    lip.setAlphaF(0.35 * strength);
    const double thin = std::max(0.7, 0.09 * w);
    painter.setPen(QPen(groove, thin, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
    painter.setPen(QPen(lip, thin, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a + t * (0.13 * w), b + t * (0.13 * w));
  }
}

// inward is +1 at a start and -1 at an end: the direction along the strand into the cord.
void CordStrand::paintEnd(QPainter& painter, const CordBundle& bundle, double offset, int index, CordEnd kind,
                          int inward) const {
  const CordPalette& palette = bundle.palette(m_tone);
  const double w = bundle.cordWidth();
  const QPointF t = m_directions[index] * inward;
  const QPointF n = normalOf(m_directions[index]);
  const QPointF p = m_points[index] + n * offset;
  if (kind == CordEnd::Cut) {
    // The cut face shows the pale paper core inside its outline.
    painter.setPen(cordPen(palette.edge, 0.16 * w));
    painter.drawLine(p + n * (0.5 * w), p - n * (0.5 * w));
    painter.setPen(cordPen(palette.highlight, 0.08 * w));
    painter.drawLine(p + t * (0.12 * w) + n * (0.3 * w), p + t * (0.12 * w) - n * (0.3 * w));
  } else if (kind == CordEnd::Rounded) {
    // Darken the last stretch, as the cord bends away from the light behind the knot.
    QColor dusk = palette.edge;
    dusk.setAlphaF(0.16);
    painter.setPen(cordPen(dusk, 0.9 * w));
    for (int k = 1; k <= 4; ++k) painter.drawLine(p, p + t * (k * 0.12 * w));
  }
}
