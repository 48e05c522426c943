// KnotFrame.h — a knot's own coordinates on the sheet: origin at the knot, one unit per strand width.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <vector>

// Where a band leaves a path: not at all, or running straight to beyond the sheet's left or right edge.
enum class BandEdge { None, Left, Right };

// Knot designs are written in units of one strand (bundle) width, x to the right and y downwards,
// so the same drawing serves a bundle of 5 or 10 cords. This maps them to sheet pixels.
class KnotFrame {
 public:
  // centre and the band ends' x are sheet pixels; unit is the bundle width in pixels.
  KnotFrame(QPointF centre, double unit, double leftX, double rightX);

  double unit() const { return m_unit; }
  double edgeX(BandEdge edge) const;  // sheet x where a band running to that edge ends
  QPointF at(QPointF units) const { return m_centre + units * m_unit; }
  QRectF rect(const QRectF& units) const;

  // A smooth path through points in knot units. A band edge adds a straight horizontal run from
  // beyond that sheet edge to the first point (from) or from the last point (to), meeting the curve
  // along its tangent.
  QPainterPath curve(const std::vector<QPointF>& points, BandEdge from = BandEdge::None,
                     BandEdge to = BandEdge::None) const;

 private:
  QPointF m_centre;
  double m_unit;
  double m_leftX;
  double m_rightX;
};
