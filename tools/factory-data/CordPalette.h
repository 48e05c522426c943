// CordPalette.h — the colours one kind of 水引 cord is shaded with.
#pragma once

#include <QColor>

// The shades of one cord colour, from its outline to its sheen; a cord is drawn as stacked strokes
// of these so that it reads as a round, lacquered paper cord.
struct CordPalette {
  QColor edge;   // outline that separates neighbouring cords
  QColor shade;  // the side turned away from the light
  QColor body;
  QColor highlight;  // the side facing the light
  QColor sheen;      // narrow glint on top; strong on the metallic cords
  QColor twist;      // the faint diagonal lines of the twisted paper

  static CordPalette red();
  static CordPalette white();
  static CordPalette gold();
  static CordPalette silver();
  static CordPalette black();
  static CordPalette yellow();
};
