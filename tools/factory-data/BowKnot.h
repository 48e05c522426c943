// BowKnot.h — 蝶結び: two loops and two tails round a central wrap.
#pragma once

#include "MizuhikiKnot.h"

class KnotFrame;

// The bow knot, for gifts that may be repeated (御祝, 御礼). The light cords form the left loop and
// tail, the dark ones the right; the wrap in the middle is dark.
class BowKnot {
 public:
  static MizuhikiKnot build(const KnotFrame& frame);
};
