// SquareKnot.cpp — the geometry of the square knot, in strand widths around the knot's centre.
#include "SquareKnot.h"

#include "KnotFrame.h"

namespace {

std::vector<QPointF> mirrored(std::vector<QPointF> points) {
  for (QPointF& p : points) p.setX(-p.x());
  return points;
}

}  // namespace

MizuhikiKnot SquareKnot::build(const KnotFrame& frame) {
  const std::vector<QPointF> standing = {{-3.0, 0}, {0.3, 0}};
  // Each end leaves the knot on the far side and crosses the other just above it, the light one
  // on top, as the light strand is laid over the dark one when tying.
  // The ends stay low and spread outwards, within the band the frames leave free above the cords.
  const std::vector<QPointF> end = {{0.45, 0.35},   {0.3, -0.45},  {0.05, -0.95}, {-0.55, -1.4},
                                    {-1.35, -1.75}, {-2.25, -2.0}, {-3.2, -2.12}, {-4.1, -2.15}};
  // The two bights, pulled tight side by side round each other: the light one on the left.
  const std::vector<QPointF> bight = {{-0.42, -1.1}, {-0.57, 0}, {-0.42, 1.1}};

  std::vector<CordStrand> strands;
  strands.emplace_back(frame.curve(standing, BandEdge::Left), CordTone::Light);
  strands.emplace_back(frame.curve(mirrored(standing), BandEdge::Right), CordTone::Dark);
  strands.emplace_back(frame.curve(mirrored(end)), CordTone::Dark, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(end), CordTone::Light, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(bight), CordTone::Light, CordEnd::Rounded, CordEnd::Rounded);
  strands.emplace_back(frame.curve(mirrored(bight)), CordTone::Dark, CordEnd::Rounded, CordEnd::Rounded);
  return MizuhikiKnot(std::move(strands), frame.rect(QRectF(QPointF(-4.8, -2.7), QPointF(4.8, 1.8))));
}
