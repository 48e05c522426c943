// SquareKnot.h — 結び切り: a tight square knot whose cut ends point upwards.
#pragma once

#include "MizuhikiKnot.h"

class KnotFrame;

// The square knot, for what should happen once only (weddings, illness, condolences): the strands
// are pulled tight into two bights side by side and their ends, crossed, rise and sweep outwards,
// cut short.
class SquareKnot {
 public:
  static MizuhikiKnot build(const KnotFrame& frame);
};
