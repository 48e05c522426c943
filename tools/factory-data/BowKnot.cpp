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
  // Wide, flat loops and tails that spread more than they fall: the bow stays within about two
  // strand widths above and below its band, in the band the frames leave free.
  const std::vector<QPointF> tail = {{-0.1, 0.35}, {-1.2, 0.9}, {-2.8, 1.35}, {-4.6, 1.6}};
  const std::vector<QPointF> loop = {{-0.2, -0.3}, {-1.5, -1.0}, {-3.6, -1.5}, {-5.9, -1.55}, {-7.6, -1.05},
                                     {-7.9, -0.35}, {-6.7, 0.1},  {-4.6, 0.18}, {-2.2, 0.2},   {-0.2, 0.25}};
  const std::vector<QPointF> wrap = {{0, -0.85}, {0, 0}, {0, 0.85}};

  std::vector<CordStrand> strands;
  strands.emplace_back(frame.curve(standing, BandEdge::Left), CordTone::Light);
  strands.emplace_back(frame.curve(mirrored(standing), BandEdge::Right), CordTone::Dark);
  strands.emplace_back(frame.curve(tail), CordTone::Light, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(mirrored(tail)), CordTone::Dark, CordEnd::Hidden, CordEnd::Cut);
  strands.emplace_back(frame.curve(loop), CordTone::Light);
  strands.emplace_back(frame.curve(mirrored(loop)), CordTone::Dark);
  strands.emplace_back(frame.curve(wrap), CordTone::Dark, CordEnd::Rounded, CordEnd::Rounded);
  // A thumbnail shows the middle of the wide bow, its loops running out at the sides.
  return MizuhikiKnot(std::move(strands), frame.rect(QRectF(QPointF(-6.0, -2.1), QPointF(6.0, 2.1))));
}
