// KnotFrame.cpp — mapping knot designs to the sheet and smoothing them into curves.
#include "KnotFrame.h"

#include <QRectF>

#include <cmath>

namespace {

QPointF horizontal(BandEdge edge, double length) { return {edge == BandEdge::Left ? -length : length, 0}; }

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace

KnotFrame::KnotFrame(QPointF centre, double unit, double leftX, double rightX)
    : m_centre(centre), m_unit(unit), m_leftX(leftX), m_rightX(rightX) {}

QRectF KnotFrame::rect(const QRectF& units) const { return QRectF(at(units.topLeft()), at(units.bottomRight())); }

double KnotFrame::edgeX(BandEdge edge) const { return edge == BandEdge::Left ? m_leftX : m_rightX; }

// Catmull-Rom through the points; the end tangents follow the band when there is one, so the band
// stays exactly horizontal right up to the curve.
QPainterPath KnotFrame::curve(const std::vector<QPointF>& points, BandEdge from, BandEdge to) const {
  const size_t n = points.size();
  std::vector<QPointF> tangents(n);
  for (size_t i = 0; i < n; ++i)
    tangents[i] = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]) / (i > 0 && i + 1 < n ? 2 : 1);
  if (from != BandEdge::None) tangents.front() = -horizontal(from, distance(points[0], points[1]));
  if (to != BandEdge::None) tangents.back() = horizontal(to, distance(points[n - 2], points[n - 1]));

  QPainterPath path;
  if (from != BandEdge::None) {
    path.moveTo(edgeX(from), at(points[0]).y());
    path.lineTo(at(points[0]));
  } else {
    path.moveTo(at(points[0]));
  }
  for (size_t i = 0; i + 1 < n; ++i)
    path.cubicTo(at(points[i] + tangents[i] / 3), at(points[i + 1] - tangents[i + 1] / 3), at(points[i + 1]));
  if (to != BandEdge::None) path.lineTo(edgeX(to), at(points.back()).y());
  return path;
}
