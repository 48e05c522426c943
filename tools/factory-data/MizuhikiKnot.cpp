// MizuhikiKnot.cpp — drawing a knot's strands and weaving them at their crossings.
#include "MizuhikiKnot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

MizuhikiKnot::MizuhikiKnot(std::vector<CordStrand> strands, const QRectF& extent)
    : m_strands(std::move(strands)), m_extent(extent) {}

bool MizuhikiKnot::weave(double bundleWidth, bool firstOver) {
  KnotCrossings crossings(m_strands, 2 * bundleWidth);
  if (!crossings.alternate(firstOver)) return false;
  m_crossings = crossings.crossings();
  return true;
}

void MizuhikiKnot::paint(QPainter& painter, const CordBundle& bundle) const {
  for (const CordStrand& strand : m_strands) strand.paint(painter, bundle);
  for (const Crossing& crossing : m_crossings) paintOverpass(painter, bundle, crossing);
}

// Redraws the upper strand across the lower one, inside a disc around the crossing so that a nearby
// crossing of the same strands is left alone, with a soft shadow cast on the lower strand.
void MizuhikiKnot::paintOverpass(QPainter& painter, const CordBundle& bundle, const Crossing& crossing) const {
  const CordStrand& over = m_strands[crossing.over];
  const CordStrand& under = m_strands[crossing.under];
  const double w = bundle.width();
  // The far corner of the rhombus two bands of width w share when crossing at angle a is
  // w / 2 / sin(a / 2) from the crossing point.
  const double angle = std::asin(std::clamp(crossing.sine, 0.2, 1.0));
  const double reach = 0.5 * w / std::sin(angle / 2) + 0.2 * w;
  QPainterPath disc;
  disc.addEllipse(crossing.point, reach, reach);

  const double from = crossing.overAt - reach - w;
  const double to = crossing.overAt + reach + w;
  painter.save();
  painter.setClipPath(disc);
  painter.setClipPath(under.footprint(w, crossing.underAt - reach - w, crossing.underAt + reach + w),
                      Qt::IntersectClip);
  painter.save();
  painter.translate(0.02 * w, 0.05 * w);  // shadow offset: light from above
  for (int k = 0; k < 4; ++k) painter.fillPath(over.footprint(w * (1 + 0.06 * k), from, to), QColor(0, 0, 0, 16));
  painter.restore();
  painter.setClipPath(disc);
  painter.setClipPath(under.footprint(w + 2, crossing.underAt - reach - w, crossing.underAt + reach + w),
                      Qt::IntersectClip);
  over.paint(painter, bundle, from, to);
  painter.restore();
}
