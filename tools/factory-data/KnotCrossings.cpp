// KnotCrossings.cpp — finding strand crossings and weaving them over and under.
#include "KnotCrossings.h"

#include "CordStrand.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace {

// A chunk of 16 segments spans 17 points. Its padded bounding box lets whole pairs of chunks be
// skipped before any segment is tested.
constexpr int Chunk = 16;  // segments tested together against a bounding box
// Strands meeting at a smaller angle only touch (where one continues another), they do not cross.
constexpr double GrazingSine = 0.1;

// The z part of the 2D cross product; for two unit tangents it is the sine of the angle between
// them.
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

// Where segment p0-p1 meets q0-q1, as the fractions along each; the end point of each segment is
// excluded so a crossing exactly at a sample is found once.
std::optional<std::pair<double, double>> meet(QPointF p0, QPointF p1, QPointF q0, QPointF q1) {
  const QPointF r = p1 - p0;
  const QPointF s = q1 - q0;
  // Solves p0 + t·r = q0 + u·s. A near-zero denominator means parallel or collinear segments,
  // which count as no crossing even where they overlap.
  const double denominator = cross(r, s);
  if (std::abs(denominator) < 1e-12) return std::nullopt;
  const double t = cross(q0 - p0, s) / denominator;
  const double u = cross(q0 - p0, r) / denominator;
  if (t < 0 || t >= 1 || u < 0 || u >= 1) return std::nullopt;
  return std::make_pair(t, u);
}

// Bounds points first to first + Chunk, clamped to the last point: with 100 points and first 96 it
// covers 96 to 99. The half-pixel pad keeps boxes that only touch from being skipped.
QRectF chunkBounds(const std::vector<QPointF>& points, size_t first) {
  const size_t last = std::min(first + Chunk, points.size() - 1);
  double left = points[first].x(), right = left, top = points[first].y(), bottom = top;
  for (size_t i = first + 1; i <= last; ++i) {
    left = std::min(left, points[i].x());
    right = std::max(right, points[i].x());
    top = std::min(top, points[i].y());
    bottom = std::max(bottom, points[i].y());
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-0.5, -0.5, 0.5, 0.5);
}

}  // namespace

// Each pair is searched once, a strand with itself included, so that loops over itself are found.
// Each crossing then adds one visit to each of its strands, and sorting by arc length makes
// neighbours along a strand adjacent.
KnotCrossings::KnotCrossings(const std::vector<CordStrand>& strands, double minGap)
    : m_strandCount(int(strands.size())), m_visits(strands.size()) {
  for (int i = 0; i < m_strandCount; ++i)
    for (int j = i; j < m_strandCount; ++j) find(strands[i], i, strands[j], j, minGap);
  for (int c = 0; c < int(m_crossings.size()); ++c) {
    const Crossing& x = m_crossings[c];
    m_visits[x.over].push_back({x.overAt, c, true});
    m_visits[x.under].push_back({x.underAt, c, false});
  }
  for (auto& visits : m_visits)
    std::sort(visits.begin(), visits.end(), [](const Visit& a, const Visit& b) { return a.at < b.at; });
}

void KnotCrossings::find(const CordStrand& a, int ia, const CordStrand& b, int ib, double minGap) {
  const std::vector<QPointF>& p = a.points();
  const std::vector<QPointF>& q = b.points();
  for (size_t ca = 0; ca + 1 < p.size(); ca += Chunk) {
    const QRectF boxA = chunkBounds(p, ca);
    for (size_t cb = ia == ib ? ca : 0; cb + 1 < q.size(); cb += Chunk) {
      if (!boxA.intersects(chunkBounds(q, cb))) continue;
      for (size_t i = ca; i < std::min(ca + Chunk, p.size() - 1); ++i) {
        for (size_t j = cb; j < std::min(cb + Chunk, q.size() - 1); ++j) {
          // On one strand, consecutive segments share a sample and would meet there, so pairs
          // closer than minGap along the strand are skipped. With step 1 and minGap 5, j must be
          // at least i + 5.
          if (ia == ib && (j <= i || (j - i) * a.step() < minGap)) continue;
          const auto hit = meet(p[i], p[i + 1], q[j], q[j + 1]);
          if (!hit) continue;
          const double atA = (i + hit->first) * a.step();
          const double atB = (j + hit->second) * b.step();
          // A hit within minGap/4 along both strands of one already recorded for this pair counts
          // as the same crossing, found again on a neighbouring segment.
          const bool known = std::any_of(m_crossings.begin(), m_crossings.end(), [&](const Crossing& c) {
            return c.over == ia && c.under == ib && std::abs(c.overAt - atA) < minGap / 4 &&
                   std::abs(c.underAt - atB) < minGap / 4;
          });
          if (known) continue;
          const double sine = std::abs(cross(a.directions()[i], b.directions()[j]));
          if (sine < GrazingSine) continue;
          // The first strand of the pair is recorded as over; alternate decides the final roles.
          m_crossings.push_back({p[i] + (p[i + 1] - p[i]) * hit->first, ia, ib, atA, atB, sine});
        }
      }
    }
  }
}

// Decisions spread breadth first: once a crossing's roles are set, the visits just before and
// after it along each of its strands must go the other way. A contradiction returns false before
// any crossing changes, because flips are applied only at the end.
bool KnotCrossings::alternate(bool firstOver) {
  // flip[c]: whether crossing c's strands swap roles; -1 while undecided.
  std::vector<int> flip(m_crossings.size(), -1);
  auto passesOver = [&](const Visit& v) { return v.first != bool(flip[v.crossing]); };
  std::deque<int> pending;
  auto decide = [&](const Visit& v, bool over) {
    // For example, a visit recorded as over that must pass under gets flip 1.
    flip[v.crossing] = v.first != over;
    pending.push_back(v.crossing);
  };

  for (int seedStrand = 0; seedStrand < m_strandCount; ++seedStrand) {
    for (const Visit& seed : m_visits[seedStrand]) {
      if (flip[seed.crossing] >= 0) continue;
      // Seeds on strand 0 take firstOver. A group of crossings not reached from strand 0 starts
      // with its own strand passing over.
      decide(seed, seedStrand == 0 ? firstOver : true);
      while (!pending.empty()) {
        const Crossing& c = m_crossings[pending.front()];
        const int id = pending.front();
        pending.pop_front();
        for (const int strand : {c.over, c.under}) {
          const std::vector<Visit>& visits = m_visits[strand];
          for (size_t k = 0; k < visits.size(); ++k) {
            if (visits[k].crossing != id) continue;
            const bool over = passesOver(visits[k]);
            for (const size_t n : {k - 1, k + 1}) {
              if (n >= visits.size())  // k - 1 wraps around at the first visit
                continue;
              if (flip[visits[n].crossing] < 0)
                decide(visits[n], !over);
              else if (passesOver(visits[n]) == over)
                return false;
            }
          }
        }
      }
    }
  }
  // A crossing with flip 1 swaps both its strands and its arc lengths, so over and overAt stay
  // paired.
  for (size_t c = 0; c < m_crossings.size(); ++c) {
    Crossing& x = m_crossings[c];
    if (flip[c] == 1) {
      std::swap(x.over, x.under);
      std::swap(x.overAt, x.underAt);
    }
  }
  return true;
}
