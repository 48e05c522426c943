// MizuhikiDesign.cpp — the factory background designs, in the order templates number them.
#include "MizuhikiDesign.h"

const std::vector<MizuhikiDesign>& MizuhikiDesign::catalogue() {
  using P = CordPalette;
  // Built once, on the first call, and kept for the whole run, so callers may hold the returned
  // reference. Each entry's number equals its position in the list, 0 to 10. The last entry has no
  // knot and a cord count of 0.
  static const std::vector<MizuhikiDesign> designs = {
      {0, "紅白蝶結び のし付き", KnotStyle::Bow, P::white(), P::red(), 5, true},
      {1, "紅白結び切り のし付き", KnotStyle::Square, P::white(), P::red(), 5, true},
      {2, "紅白結び切り のしなし", KnotStyle::Square, P::white(), P::red(), 5, false},
      {3, "紅白あわじ結び のし付き", KnotStyle::Awaji, P::white(), P::red(), 5, true},
      {4, "金銀結び切り のし付き", KnotStyle::Square, P::silver(), P::gold(), 5, true},
      {5, "紅白十本結び切り のし付き", KnotStyle::Square, P::white(), P::red(), 10, true},
      {6, "黒白結び切り", KnotStyle::Square, P::white(), P::black(), 5, false},
      {7, "双銀結び切り", KnotStyle::Square, P::silver(), P::silver(), 5, false},
      {8, "黄白結び切り", KnotStyle::Square, P::white(), P::yellow(), 5, false},
      {9, "紅白蝶結び のしなし", KnotStyle::Bow, P::white(), P::red(), 5, false},
      {10, "無地", KnotStyle::None, P::white(), P::white(), 0, false},
  };
  // Returned by reference, so the table is never copied.
  return designs;
}
