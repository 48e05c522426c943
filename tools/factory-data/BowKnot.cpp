// BowKnot.cpp — the geometry of the bow knot, in strand widths around the knot's centre.
#include "BowKnot.h"

#include "KnotFrame.h"

namespace {

std::vector<QPointF> mirrored(std::vector<QPointF> points) {
  for (QPointF& p : points) p.setX(-p.x());
  return points;
}

}  // namespace

MizuhikiKnot BowKnot::build(const KnotFrame& frame) {
  const std::vector<QPointF> standing = {{-3.0, 0}, {-0.2, 0}};
  const std::vector<QPointF> tail = {{-0.1, 0.35}, {-0.75, 1.45}, {-1.65, 2.8}, {-2.5, 3.95}};
  const std::vector<QPointF> loop = {{-0.2, -0.4},  {-1.4, -1.65}, {-3.1, -2.45}, {-4.7, -2.2}, {-5.6, -1.2},
                                     {-5.25, -0.2}, {-3.8, 0.15},  {-1.8, 0.25},  {-0.2, 0.3}};
  const std::vector<QPointF> wrap = {{0, -0.85}, {0, 0}, {0, 0.85}};

  std::vector<CordStrand> strands;
  strands.emplace_back(frame.curve(standing, BandEdge::Left), CordTone::Light);
  strands.emplace_back(frame.curve(mirrored(standing), BandEdge::Right), CordTone::Dark);
  strands.emplace_back(frame.curve(tail), CordTone::Light, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(mirrored(tail)), CordTone::Dark, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(loop), CordTone::Light);
  strands.emplace_back(frame.curve(mirrored(loop)), CordTone::Dark);
  strands.emplace_back(frame.curve(wrap), CordTone::Dark, CordEnd::Rounded, CordEnd::Rounded);
  return MizuhikiKnot(std::move(strands), frame.rect(QRectF(QPointF(-6.2, -3.0), QPointF(6.2, 4.4))));
}
