// NoshiOrnament.h — the folded のし ornament drawn at the upper right of celebratory sheets.
#pragma once

#include <QPointF>

class QPainter;

// A folded 紅白 paper, a slender hexagon opening at the top on its red lining, with the yellow
// strip of のしあわび in the middle.
class NoshiOrnament {
 public:
  // centre in the painter's coordinates; height in the same units; tilt clockwise, in degrees.
  static void paint(QPainter& painter, QPointF centre, double height, double tilt);
};
