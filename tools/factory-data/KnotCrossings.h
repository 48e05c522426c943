// KnotCrossings.h — where a knot's strands cross, and which strand passes over at each crossing.
#pragma once

#include <QPointF>
#include <vector>

class CordStrand;

// One crossing of two strand centrelines (or of a strand with itself). Positions are sheet pixels.
struct Crossing {
  QPointF point;
  int over = 0;  // strand indices
  int under = 0;
  double overAt = 0;  // arc lengths along the two strands, px
  double underAt = 0;
  double sine = 1;  // sine of the angle between the strands, 0 to 1
};

// Finds the crossings of a set of strands and weaves them over and under alternately along every
// strand, the way a woven knot lies.
class KnotCrossings {
 public:
  // Self-crossings closer than minGap along a strand (its own neighbouring samples) are ignored.
  KnotCrossings(const std::vector<CordStrand>& strands, double minGap);

  // False when the crossings cannot alternate along every strand (the knot is drawn wrongly).
  // The first crossing met along strand 0 passes over when firstOver is set.
  [[nodiscard]] bool alternate(bool firstOver);

  const std::vector<Crossing>& crossings() const { return m_crossings; }

 private:
  struct Visit {
    double at;
    int crossing;
    bool first;  // whether this is the crossing's "over" strand as it was found
  };

  void find(const CordStrand& a, int ia, const CordStrand& b, int ib, double minGap);

  int m_strandCount;
  std::vector<Crossing> m_crossings;         // as found: over/under not yet decided
  std::vector<std::vector<Visit>> m_visits;  // per strand, ordered along it
};
