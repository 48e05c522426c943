// AwajiKnot.cpp — the geometry of the awaji knot, in strand widths around the knot's centre.
#include "AwajiKnot.h"

#include "KnotFrame.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Radius = 1.5;    // mean distance of the cord from the knot's centre
constexpr double Swing = 0.8;     // how far the bights reach out from and in towards that mean
constexpr double Widen = 0.16;    // the side loops reach further out than the top one
constexpr double Squash = 0.68;   // vertical scale: the knot is wider than tall
constexpr double Opening = 0.38;  // radians either side of the lower bight left open for the ends
constexpr double Lift = 0.6;      // the knot's centre above the bands, where its ends cross below it

// The Turk's head: three turns round the centre while the radius swings through four bights.
// Bights point right at t = 0, down at 9π/2 (the opened one) and up at 3π/2. Knot units, with the
// bands at y = 0.
QPointF turksHead(double t) {
  const double r = (Radius + Swing * std::cos(4 * t / 3)) * (1 + Widen * std::cos(2 * t));
  return {r * std::cos(t), Squash * r * std::sin(t) - Lift};
}

QPointF unitTangent(double t) {
  const QPointF d = turksHead(t + 1e-4) - turksHead(t - 1e-4);
  return d / std::hypot(d.x(), d.y());
}

// The cord from t0 to t1 (either direction), as a path in knot units mapped to the sheet.
void appendTurns(QPainterPath& path, const KnotFrame& frame, double t0, double t1) {
  const int steps = int(std::abs(t1 - t0) * 120);
  for (int i = 1; i <= steps; ++i) path.lineTo(frame.at(turksHead(t0 + (t1 - t0) * i / steps)));
}

}  // namespace

std::optional<MizuhikiKnot> AwajiKnot::build(const KnotFrame& frame) {
  const double top = 1.5 * Pi;
  const double rightEnd = 4.5 * Pi - Opening;  // where the cord leaves the opened bight, right side
  const double leftEnd = -1.5 * Pi + Opening;  // and left side

  // The light half: from the left band, up across the opening into the knot at its lower right,
  // round the knot back to the top bight, where the colour changes.
  const QPointF lightJoin = turksHead(rightEnd);
  QPainterPath light;
  light.moveTo(frame.edgeX(BandEdge::Left), frame.at({0, 0}).y());
  light.lineTo(frame.at({-2.6, 0}));
  light.cubicTo(frame.at({-1.2, 0}), frame.at(lightJoin + unitTangent(rightEnd) * 1.2), frame.at(lightJoin));
  appendTurns(light, frame, rightEnd, top);

  // The dark half: from the top bight (starting a hair before the light half ends, so no seam
  // shows) to the lower left, then across the opening to the right band.
  const QPointF darkLeave = turksHead(leftEnd);
  QPainterPath dark(frame.at(turksHead(top + 1.0 / frame.unit())));
  appendTurns(dark, frame, top + 1.0 / frame.unit(), leftEnd);
  dark.cubicTo(frame.at(darkLeave - unitTangent(leftEnd) * 1.2), frame.at({1.2, 0}), frame.at({2.6, 0}));
  dark.lineTo(frame.edgeX(BandEdge::Right), frame.at({0, 0}).y());

  std::vector<CordStrand> strands;
  strands.emplace_back(light, CordTone::Light);
  strands.emplace_back(dark, CordTone::Dark);
  MizuhikiKnot knot(std::move(strands), frame.rect(QRectF(QPointF(-3.4, -Lift - 2.5), QPointF(3.4, 1.4))));
  if (!knot.weave(frame.unit(), true)) return std::nullopt;
  return knot;
}
