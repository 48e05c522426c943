// MizuhikiDesign.h — the table of factory background designs (水引 knot, colours, のし).
#pragma once

#include "CordPalette.h"

#include <vector>

enum class KnotStyle { None, Bow, Square, Awaji };  // なし, 蝶結び, 結び切り, あわじ結び

// One background design; its number is the image's file name and is what template lists refer to.
struct MizuhikiDesign {
  int number;
  const char* name;  // Japanese name, for the log
  KnotStyle knot;
  CordPalette light;  // the cords on the left as one looks at the sheet (白, 銀)
  CordPalette dark;   // the cords on the right (紅, 黒, 黄, 金)
  int cordCount;
  bool noshi;  // whether the のし ornament is drawn; never on condolence designs

  static const std::vector<MizuhikiDesign>& catalogue();
};
