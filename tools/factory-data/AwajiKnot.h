// AwajiKnot.h — あわじ結び: the interlaced knot with three loops.
#pragma once

#include "MizuhikiKnot.h"

#include <optional>

class KnotFrame;

// The awaji knot: one continuous cord woven into loops at the left, the right and the top, its two
// ends crossing below the knot and running off as the bands. It is a three-lead, four-bight
// Turk's head opened at its lower bight.
class AwajiKnot {
 public:
  // Empty when the drawing cannot be woven alternately.
  static std::optional<MizuhikiKnot> build(const KnotFrame& frame);
};
