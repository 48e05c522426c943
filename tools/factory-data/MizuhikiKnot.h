// MizuhikiKnot.h — the strands of one 水引 knot and the order they lie in.
#pragma once

#include "CordStrand.h"
#include "KnotCrossings.h"

#include <QRectF>
#include <vector>

class QPainter;

// A knot's strands, drawn in order, with the crossings where a strand drawn earlier must still pass
// over one drawn later. A woven knot finds its crossings and alternates them; a knot whose layering
// is given by the drawing order alone has none.
class MizuhikiKnot {
 public:
  MizuhikiKnot() = default;  // no cords at all
  // extent: the knot itself without the long bands, in sheet pixels (what a thumbnail shows).
  MizuhikiKnot(std::vector<CordStrand> strands, const QRectF& extent);

  // Weaves the crossings over and under; false when they cannot alternate (a drawing mistake).
  [[nodiscard]] bool weave(double bundleWidth, bool firstOver);

  bool isEmpty() const { return m_strands.empty(); }
  const QRectF& extent() const { return m_extent; }
  void paint(QPainter& painter, const CordBundle& bundle) const;

 private:
  void paintOverpass(QPainter& painter, const CordBundle& bundle, const Crossing& crossing) const;

  std::vector<CordStrand> m_strands;
  std::vector<Crossing> m_crossings;
  QRectF m_extent;
};
