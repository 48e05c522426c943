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
  // The tails spread outwards soon and stop short, and the loops stay low, so that neither reaches
  // into the title above the knot or the name below it.
  const std::vector<QPointF> tail = {{-0.1, 0.35}, {-1.0, 1.0}, {-2.15, 1.7}, {-3.3, 2.25}};
  const std::vector<QPointF> loop = {{-0.2, -0.33},  {-1.4, -1.35}, {-3.1, -2.0}, {-4.7, -1.8}, {-5.6, -1.0},
                                     {-5.25, -0.15}, {-3.8, 0.12},  {-1.8, 0.2},  {-0.2, 0.25}};
  const std::vector<QPointF> wrap = {{0, -0.85}, {0, 0}, {0, 0.85}};

  std::vector<CordStrand> strands;
  strands.emplace_back(frame.curve(standing, BandEdge::Left), CordTone::Light);
  strands.emplace_back(frame.curve(mirrored(standing), BandEdge::Right), CordTone::Dark);
  strands.emplace_back(frame.curve(tail), CordTone::Light, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(mirrored(tail)), CordTone::Dark, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(loop), CordTone::Light);
  strands.emplace_back(frame.curve(mirrored(loop)), CordTone::Dark);
  strands.emplace_back(frame.curve(wrap), CordTone::Dark, CordEnd::Rounded, CordEnd::Rounded);
  return MizuhikiKnot(std::move(strands), frame.rect(QRectF(QPointF(-6.2, -2.6), QPointF(6.2, 3.0))));
}
