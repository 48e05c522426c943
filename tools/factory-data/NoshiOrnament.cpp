// NoshiOrnament.cpp — the のし's folded layers, in units of its height around its centre.
#include "NoshiOrnament.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {

const QColor Outline(150, 140, 128);
const QColor Crimson(196, 22, 38);
const QColor CrimsonDeep(150, 12, 26);

// The outer sheet, folded into a slender hexagon.
const QPolygonF Outer({{0.0, -0.5}, {0.12, -0.33}, {0.105, 0.34}, {0.0, 0.5}, {-0.105, 0.34}, {-0.12, -0.33}});
// Seen through the opening at the top, inside each other: the red lining, the inner white wrapper
// and the strip of のしあわび, cut at a slant at its top.
const QPolygonF Lining({{0.0, -0.47}, {0.1, -0.33}, {0.0, 0.09}, {-0.1, -0.33}});
const QPolygonF Wrapper({{0.0, -0.43}, {0.064, -0.33}, {0.0, 0.04}, {-0.064, -0.33}});
const QPolygonF Strip({{-0.014, -0.46}, {0.014, -0.48}, {0.012, 0.07}, {-0.012, 0.07}});
// The two front flaps, folded in from the shoulders to meet at the centre below the opening.
const QPolygonF LeftFlap({{-0.12, -0.33}, {0.0, 0.12}, {0.0, 0.5}, {-0.105, 0.34}});
const QPolygonF RightFlap({{0.12, -0.33}, {0.105, 0.34}, {0.0, 0.5}, {0.0, 0.12}});

void fill(QPainter& painter, const QPolygonF& shape, const QBrush& brush, const QColor& line, double width) {
  painter.setBrush(brush);
  painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolygon(shape);
}

QLinearGradient across(const QColor& left, const QColor& right) {
  QLinearGradient gradient(-0.14, 0, 0.14, 0);
  gradient.setColorAt(0, left);
  gradient.setColorAt(1, right);
  return gradient;
}

}  // namespace

void NoshiOrnament::paint(QPainter& painter, QPointF centre, double height, double tilt) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  painter.rotate(tilt);
  painter.scale(height, height);

  painter.setPen(Qt::NoPen);
  for (int k = 1; k <= 3; ++k) {
    painter.setBrush(QColor(60, 40, 20, 14));
    painter.drawPolygon(Outer.translated(0.004 * k, 0.006 * k));
  }
  fill(painter, Outer, QColor(252, 251, 248), Outline, 0.005);
  fill(painter, Lining, across(CrimsonDeep, Crimson), CrimsonDeep, 0.003);
  fill(painter, Wrapper, across(QColor(238, 236, 230), QColor(253, 253, 251)), QColor(200, 194, 186), 0.003);
  QLinearGradient gold(-0.014, 0, 0.014, 0);
  gold.setColorAt(0, QColor(200, 150, 30));
  gold.setColorAt(0.45, QColor(250, 216, 96));
  gold.setColorAt(1, QColor(210, 162, 40));
  fill(painter, Strip, gold, QColor(150, 108, 20), 0.003);
  // The flaps' folded edges cast a faint shadow into the opening.
  painter.setPen(QPen(QColor(70, 20, 10, 60), 0.022, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(LeftFlap[0], LeftFlap[1]);
  painter.drawLine(RightFlap[0], RightFlap[3]);
  fill(painter, LeftFlap, across(QColor(234, 231, 224), QColor(246, 244, 239)), Outline, 0.005);
  fill(painter, RightFlap, across(QColor(246, 245, 241), QColor(253, 253, 251)), Outline, 0.005);
  painter.restore();
}
