// The icons of the command buttons, drawn as vector shapes.
#include "ui/ButtonArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <cmath>

namespace {

// Every icon is designed on a 24 × 24 unit grid and scaled into its box.
constexpr qreal kGrid = 24.0;
// Stroke width in grid units, shared by all icons so they look like one set.
constexpr qreal kLine = 1.6;
// Space in grid units left around a shape that overlaps another, so the two read apart.
constexpr qreal kGap = 1.1;

// The accent colours and the white of badge signs stay fixed, while ink is whatever colour the
// caller passes to paintIcon.
const QColor kVermilion(0xc0, 0x39, 0x2b);
const QColor kGold(0xd4, 0xa0, 0x2a);
const QColor kWhite(0xff, 0xff, 0xff);

// Round caps and joins give every stroke end and corner the same soft finish; the width is in grid
// units, so it scales with the painter along with the icon.
QPen linePen(const QColor& colour, qreal width = kLine) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A light wash of colour for filled areas, keeping the colour's own transparency.
QColor wash(const QColor& colour, qreal strength) {
  // Scales the existing alpha rather than replacing it: an opaque ink at strength 0.25 gets alpha
  // 0.25, and an ink already at alpha 0.5 gets 0.125.
  QColor result = colour;
  result.setAlphaF(colour.alphaF() * strength);
  return result;
}

// Reflects about the grid's vertical centre line, so x becomes 24 − x: a triangle pointing left
// from 6.5 becomes one pointing right from 17.5, and the left page of the book becomes the right
// one.
QPainterPath mirrored(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, kGrid, 0).map(path); }

// Keeps what is drawn next away from shape, leaving a gap of kGap around it.
void clipAround(QPainter& painter, const QPainterPath& shape) {
  // The stroke reaches half its width, 0.8 + 1.1 = 1.9 units, on each side of the shape's outline,
  // which leaves half an icon line plus the gap clear of ink.
  QPainterPathStroker stroker;
  stroker.setWidth(kLine + 2 * kGap);
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  QPainterPath everything;
  // A rectangle from −24 to 48 covers the whole grid with room to spare, so subtracting the shape
  // and its halo leaves every other place drawable.
  everything.addRect(-kGrid, -kGrid, 3 * kGrid, 3 * kGrid);
  // The shape itself is united in so that its inside is kept clear as well as its rim;
  // IntersectClip adds to any clip already set, and every caller wraps this in save and restore so
  // the clip ends with the shape it belongs to.
  painter.setClipPath(everything - stroker.createStroke(shape).united(shape), Qt::IntersectClip);
}

void line(QPainter& painter, qreal x1, qreal y1, qreal x2, qreal y2) {
  painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// Saves and restores so that the caller's pen and brush survive the filled, unstroked disc.
void fillCircle(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

QPainterPath circle(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// The top-right corner is cut by a diagonal fold units long on each side; drawFold draws the
// turned-down flap along the same two points, so both must be given the same right, top and fold.
QPainterPath sheetWithFold(qreal left, qreal top, qreal right, qreal bottom, qreal fold) {
  QPainterPath path;
  path.moveTo(left, top);
  path.lineTo(right - fold, top);
  path.lineTo(right, top + fold);
  path.lineTo(right, bottom);
  path.lineTo(left, bottom);
  path.closeSubpath();
  return path;
}

void drawFold(QPainter& painter, qreal right, qreal top, qreal fold) {
  QPainterPath path;
  path.moveTo(right - fold, top);
  path.lineTo(right - fold, top + fold);
  path.lineTo(right, top + fold);
  painter.drawPath(path);
}

// A vermilion disc around centre carrying a white sign, drawn by sign.
template <typename Sign>
void drawBadge(QPainter& painter, QPointF centre, qreal radius, Sign sign) {
  // The disc is filled before the sign is drawn, so the white sign lies on top; the sign callback
  // gets the same painter with a white icon-width pen, and whatever it changes is undone by the
  // restore.
  fillCircle(painter, centre, radius, kVermilion);
  painter.save();
  painter.setPen(linePen(kWhite));
  sign(painter);
  painter.restore();
}

// A table of rows and columns with its header row shaded.
void drawTable(QPainter& painter, const QRectF& box, const QColor& ink, int rows, int columns) {
  // rows and columns must be at least 1. For the CSV mode icon, height 16 over 4 rows gives 4: the
  // header band covers y 4 to 8, row lines fall at 8, 12 and 16, and 3 columns over width 19 put
  // dividers at about 8.83 and 15.17.
  const qreal rowHeight = box.height() / rows;
  painter.save();
  // The header band is filled without a pen, so the row lines and the border drawn next lie over
  // its edges.
  painter.setPen(Qt::NoPen);
  painter.setBrush(wash(ink, 0.25));
  painter.drawRect(QRectF(box.left(), box.top(), box.width(), rowHeight));
  painter.restore();
  for (int row = 1; row < rows; ++row)
    line(painter, box.left(), box.top() + row * rowHeight, box.right(), box.top() + row * rowHeight);
  for (int column = 1; column < columns; ++column) {
    const qreal x = box.left() + column * box.width() / columns;
    line(painter, x, box.top(), x, box.bottom());
  }
  // The border comes last so its rounded corners cover the ends of the inner lines.
  painter.drawRoundedRect(box, 1.2, 1.2);
}

// A pencil lying from its point at tip towards angle degrees (counter-clockwise from the x axis),
// length grid units long.
struct Pencil {
  // The point of the pencil, in grid units.
  QPointF tip;
  qreal angle;
  qreal length;
};

// Half the pencil's thickness and the length of its sharpened point, in grid units.
constexpr qreal kPencilHalfWidth = 1.8;
constexpr qreal kPencilPoint = 3.6;

// Qt rotates clockwise on a y-down screen, so the angle is negated to turn counter-clockwise: at
// 45 the body runs up and to the right from the tip.
QTransform placement(const Pencil& pencil) {
  QTransform transform;
  transform.translate(pencil.tip.x(), pencil.tip.y());
  transform.rotate(-pencil.angle);
  return transform;
}

// The pencil's outline with its point at the origin and its body along the x axis.
QPainterPath unplacedOutline(qreal length) {
  // The point widens from the origin to the full 3.6-unit thickness over kPencilPoint units, then
  // the body runs straight to length; closing the path joins the lower edge back to the point.
  QPainterPath path;
  path.moveTo(0, 0);
  path.lineTo(kPencilPoint, -kPencilHalfWidth);
  path.lineTo(length, -kPencilHalfWidth);
  path.lineTo(length, kPencilHalfWidth);
  path.lineTo(kPencilPoint, kPencilHalfWidth);
  path.closeSubpath();
  return path;
}

// The outline in icon coordinates, for clipAround; drawPencil reaches the same place by
// transforming the painter instead, so both must go through placement to line up.
QPainterPath outline(const Pencil& pencil) { return placement(pencil).map(unplacedOutline(pencil.length)); }

void drawPencil(QPainter& painter, const Pencil& pencil, const QColor& ink) {
  painter.save();
  // Combined with the scaling set by paintIcon, so the pencil's own units stay grid units.
  painter.setTransform(placement(pencil), true);
  painter.setPen(linePen(ink));
  painter.setBrush(wash(kGold, 0.85));
  painter.drawPath(unplacedOutline(pencil.length));
  // One cross line marks where the sharpened point meets the body, the other a band 2.4 units
  // before the end.
  line(painter, kPencilPoint, -kPencilHalfWidth, kPencilPoint, kPencilHalfWidth);
  line(painter, pencil.length - 2.4, -kPencilHalfWidth, pencil.length - 2.4, kPencilHalfWidth);
  painter.restore();
}

// One loop and one tail of a bow, leaving the knot at the origin towards the left; spread scales
// the loop, so smaller loops nest inside larger ones like the cords of a 水引.
QPainterPath leftLoop(qreal spread, QPointF tailEnd) {
  // The two cubics run out to x = −9.5 × spread and back to the knot, closing the loop; at spread
  // 1 that reaches 9.5 units left of centre.
  QPainterPath path;
  path.moveTo(0, 0);
  path.cubicTo(-3 * spread, -5.5 * spread, -9.5 * spread, -7 * spread, -9.5 * spread, -2.5 * spread);
  path.cubicTo(-9.5 * spread, 1.5 * spread, -4 * spread, 2 * spread, 0, 0);
  // The tail starts a separate subpath from the knot, bending through 30 % of the tail end's x and
  // 50 % of its y.
  path.moveTo(0, 0);
  path.quadTo(tailEnd.x() * 0.3, tailEnd.y() * 0.5, tailEnd.x(), tailEnd.y());
  return path;
}

// Mirrors about x = 0, where the knot is, unlike mirrored, which uses the grid's centre; it must
// therefore run before the bow is moved into place.
QPainterPath bothSides(const QPainterPath& left) { return left + QTransform(-1, 0, 0, 1, 0, 0).map(left); }

// A bow tied in the middle, about 19 × 15 units at scale 1; doubled adds a gold inner cord.
void drawBow(QPainter& painter, QPointF centre, qreal scale, qreal knot, bool doubled) {
  // The paths are mapped rather than the painter transformed, so the strokes keep their kLine
  // width at any scale; at 0.5 the loops shrink but the cords stay as heavy as the other icon
  // lines.
  QTransform place;
  place.translate(centre.x(), centre.y());
  place.scale(scale, scale);
  painter.save();
  painter.setPen(linePen(kVermilion));
  painter.drawPath(place.map(bothSides(leftLoop(1.0, QPointF(-6, 9.5)))));
  if (doubled) {
    painter.setPen(linePen(kGold, kLine * 0.8));
    // The inner cord at spread 0.6 sits inside the outer loop, drawn thinner and in gold.
    painter.drawPath(place.map(bothSides(leftLoop(0.6, QPointF(-3.4, 9.8)))));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGold);
  // The knot is drawn in unscaled units around centre, so its size is knot itself and does not
  // follow scale.
  painter.drawRoundedRect(QRectF(centre.x() - knot / 2, centre.y() - knot / 2, knot, knot), knot / 3, knot / 3);
  painter.restore();
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, qreal head) {
  painter.drawLine(from, to);
  // from and to must differ, since the shaft is divided by its own length. For (2, 12) to (5.6,
  // 12) with head 1.7, along is (1, 0), across is (0, 1) and the barbs start at (3.9, 13.7) and
  // (3.9, 10.3), each 45° off the shaft.
  const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF across(-along.y(), along.x());
  QPainterPath barbs;
  barbs.moveTo(to - along * head + across * head);
  barbs.lineTo(to);
  barbs.lineTo(to - along * head - across * head);
  painter.drawPath(barbs);
}

// The badge at (17, 17) overlaps the sheet's lower-right corner; the sheet is drawn under a clip
// around the badge, and the restore lifts the clip before the badge itself is drawn.
void paintNew(QPainter& painter, const QColor& ink) {
  const QPointF badge(17, 17);
  painter.save();
  clipAround(painter, circle(badge, 4.8));
  painter.setBrush(wash(ink, 0.08));
  painter.drawPath(sheetWithFold(4.5, 2.5, 18.5, 21.5, 5));
  drawFold(painter, 18.5, 2.5, 5);
  painter.restore();
  drawBadge(painter, badge, 4.8, [&](QPainter& p) {
    line(p, badge.x() - 2.3, badge.y(), badge.x() + 2.3, badge.y());
    line(p, badge.x(), badge.y() - 2.3, badge.x(), badge.y() + 2.3);
  });
}

void paintOpen(QPainter& painter, const QColor&) {
  // The back and tab are an open path drawn with the default pen only; the filled front is drawn
  // afterwards so it covers the back's lower part.
  QPainterPath back;
  back.moveTo(3, 19);
  back.lineTo(3, 5);
  back.lineTo(9, 5);
  back.lineTo(11, 7.5);
  back.lineTo(18.5, 7.5);
  back.lineTo(18.5, 10.5);
  painter.drawPath(back);
  QPainterPath front;
  front.moveTo(3, 19.5);
  front.lineTo(6.5, 10.5);
  front.lineTo(21.5, 10.5);
  front.lineTo(18, 19.5);
  front.closeSubpath();
  // The brush is left set; paintIcon's restore resets it.
  painter.setBrush(wash(kGold, 0.55));
  painter.drawPath(front);
}

// The body's top-right corner is cut; the shutter is an open path hanging from the top edge with a
// short slot line inside it.
void paintSave(QPainter& painter, const QColor& ink) {
  QPainterPath body;
  body.moveTo(3.5, 3.5);
  body.lineTo(17, 3.5);
  body.lineTo(20.5, 7);
  body.lineTo(20.5, 20.5);
  body.lineTo(3.5, 20.5);
  body.closeSubpath();
  painter.drawPath(body);
  QPainterPath shutter;
  shutter.moveTo(7.5, 3.5);
  shutter.lineTo(7.5, 8.5);
  shutter.lineTo(15.5, 8.5);
  shutter.lineTo(15.5, 3.5);
  painter.drawPath(shutter);
  line(painter, 12.8, 5.3, 12.8, 6.7);
  // The label is open at the bottom; Qt fills an open path as if closed, so its wash ends on the
  // body's bottom edge.
  QPainterPath label;
  label.moveTo(7, 20.5);
  label.lineTo(7, 12.5);
  label.lineTo(17, 12.5);
  label.lineTo(17, 20.5);
  painter.setBrush(wash(ink, 0.15));
  painter.drawPath(label);
  painter.setPen(linePen(kVermilion, 1.2));
  line(painter, 9.5, 16, 14.5, 16);
}

// A brush's hair from its point at the origin to the ferrule 7 units along x.
QPainterPath brushTip() {
  QPainterPath hair;
  hair.moveTo(0, 0);
  hair.cubicTo(1.8, -1, 4.6, -2.2, 7, -2.2);
  hair.lineTo(7, 2.2);
  hair.cubicTo(4.6, 2.2, 1.8, 1, 0, 0);
  return hair;
}

// The brush is drawn in its own frame: tip at (7, 16.5), turned 45° so the handle rises to the
// upper right, with the vermilion hair, an ink ferrule from 7.6 to 9.2 and a gold handle out to
// 18.
void paintPenColor(QPainter& painter, const QColor& ink) {
  QTransform place;
  place.translate(7, 16.5);
  place.rotate(-45);
  const QPainterPath hair = brushTip();
  painter.save();
  painter.setTransform(place, true);
  painter.setPen(linePen(kVermilion, 1.0));
  painter.setBrush(kVermilion);
  painter.drawPath(hair);
  painter.setPen(linePen(ink));
  painter.setBrush(ink);
  painter.drawRect(QRectF(7.6, -2.2, 1.6, 4.4));
  painter.setBrush(wash(kGold, 0.6));
  painter.drawRoundedRect(QRectF(9.2, -1.5, 8.8, 3), 1.2, 1.2);
  painter.restore();

  // After the restore the drop is drawn in plain grid units, just below and left of the tip, from
  // y 15.4 down to 22.2.
  QPainterPath drop;
  drop.moveTo(4.4, 15.4);
  drop.cubicTo(3.4, 17.4, 2.2, 18.6, 2.2, 20);
  drop.cubicTo(2.2, 21.3, 3.2, 22.2, 4.4, 22.2);
  drop.cubicTo(5.6, 22.2, 6.6, 21.3, 6.6, 20);
  drop.cubicTo(6.6, 18.6, 5.4, 17.4, 4.4, 15.4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kVermilion);
  painter.drawPath(drop);
}

void paintBackGround(QPainter& painter, const QColor&) { drawBow(painter, QPointF(12, 9.6), 1.1, 3.8, true); }

// Each arrow stops 2.4 units short of the frame: the frame spans x 8–16 and y 7.5–16.5, while the
// arrows end at 5.6 and 18.4 across and at 5.1 and 18.9 down.
void paintAdjust(QPainter& painter, const QColor& ink) {
  painter.setBrush(wash(ink, 0.08));
  painter.drawRect(QRectF(8, 7.5, 8, 9));
  line(painter, 12, 10, 12, 14);
  painter.setPen(linePen(kVermilion));
  const qreal head = 1.7;
  drawArrow(painter, QPointF(2, 12), QPointF(5.6, 12), head);
  drawArrow(painter, QPointF(22, 12), QPointF(18.4, 12), head);
  drawArrow(painter, QPointF(12, 2), QPointF(12, 5.1), head);
  drawArrow(painter, QPointF(12, 22), QPointF(12, 18.9), head);
}

void paintLayout(QPainter& painter, const QColor& ink) {
  painter.setBrush(wash(ink, 0.06));
  painter.drawRect(QRectF(3.5, 2.5, 17, 19));
  // Draws characters short dashes 1.2 units long, one every 3 units down from top.
  const auto column = [&](qreal x, qreal top, int characters) {
    for (int i = 0; i < characters; ++i) line(painter, x, top + i * 3, x, top + i * 3 + 1.2);
  };
  column(16.5, 6, 3);
  column(7.5, 9, 3);
  // The middle column, five marks in a thicker vermilion pen, is drawn last.
  painter.setPen(linePen(kVermilion, 2.2));
  column(12, 5.5, 5);
}

void paintBasicConfig(QPainter& painter, const QColor& ink) {
  constexpr int kTeeth = 8;
  const QPointF centre(12, 12);
  const qreal outer = 9.6;
  const qreal inner = 7.0;
  // With 8 teeth the pitch is 45°: each tooth rises from the inner radius at −13.5° to the outer
  // radius at ±7.65° and back down at +13.5°, and lineTo joins neighbouring teeth along the inner
  // radius.
  const qreal pitch = 360.0 / kTeeth;
  QPainterPath gear;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const qreal angle = tooth * pitch;
    const auto at = [&](qreal radius, qreal degrees) {
      const qreal radians = qDegreesToRadians(degrees);
      return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
    };
    const QPointF first = at(inner, angle - pitch * 0.3);
    if (tooth == 0)
      gear.moveTo(first);
    else
      gear.lineTo(first);
    gear.lineTo(at(outer, angle - pitch * 0.17));
    gear.lineTo(at(outer, angle + pitch * 0.17));
    gear.lineTo(at(inner, angle + pitch * 0.3));
  }
  gear.closeSubpath();
  // QPainterPath's default odd-even fill leaves this circle as a hole in the washed gear.
  gear.addEllipse(centre, 3, 3);
  painter.setBrush(wash(ink, 0.15));
  painter.drawPath(gear);
}

void paintTemplateConfig(QPainter& painter, const QColor& ink) {
  // The clip around the pencil keeps both sheets and the red rule away from it; the pencil is
  // drawn last, after the restore, without that clip.
  const Pencil pencil{QPointF(11.5, 21), 45, 13};
  painter.save();
  clipAround(painter, outline(pencil));
  QPainterPath back;
  back.moveTo(7.5, 6.5);
  back.lineTo(7.5, 2.5);
  back.lineTo(20.5, 2.5);
  back.lineTo(20.5, 16);
  back.lineTo(16, 16);
  painter.drawPath(back);
  painter.setBrush(wash(ink, 0.08));
  painter.drawRect(QRectF(3.5, 6.5, 12.5, 14));
  painter.setPen(linePen(kVermilion, 1.2));
  line(painter, 3.5, 11, 16, 11);
  painter.restore();
  drawPencil(painter, pencil, ink);
}

// The left page's straight edge is the spine at x = 12, so mirrored places the right page against
// it.
void paintManual(QPainter& painter, const QColor& ink) {
  QPainterPath page;
  page.moveTo(12, 7);
  page.cubicTo(9.5, 5.2, 5.5, 5, 2.5, 6);
  page.lineTo(2.5, 19.5);
  page.cubicTo(5.5, 18.5, 9.5, 18.8, 12, 20.5);
  page.closeSubpath();
  painter.setBrush(wash(ink, 0.08));
  painter.drawPath(page);
  painter.drawPath(mirrored(page));
  painter.setPen(linePen(ink, 1.1));
  // Text lines appear on the left page only, each sloping down by 0.3.
  for (qreal y : {10.0, 13.0, 16.0}) line(painter, 5, y, 9.5, y + 0.3);
  QPainterPath question;
  const QRectF bowl(14.4, 7.8, 4.8, 4.8);
  // Qt measures angles counter-clockwise, so the sweep of −250° from 160° ends at −90°, the bottom
  // of the bowl, at (16.8, 12.6); the stem continues straight down from there to y 14, above the
  // dot at 16.8.
  question.arcMoveTo(bowl, 160);
  question.arcTo(bowl, 160, -250);
  question.lineTo(16.8, 14);
  painter.setPen(linePen(kVermilion));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(question);
  fillCircle(painter, QPointF(16.8, 16.8), 1.1, kVermilion);
}

void paintSelectTemplate(QPainter& painter, const QColor& ink) {
  painter.setBrush(wash(ink, 0.06));
  painter.drawRect(QRectF(5, 2.5, 14, 19));
  line(painter, 12, 4.8, 12, 6.2);
  line(painter, 12, 14.6, 12, 15.4);
  line(painter, 12, 17.6, 12, 18.6);
  painter.setPen(linePen(kVermilion, 1.2));
  line(painter, 5, 9.6, 19, 9.6);
  // A small bow without the inner cord, its knot on the vermilion band at the same height.
  drawBow(painter, QPointF(12, 9.6), 0.5, 2.2, false);
}

void paintCsvMode(QPainter& painter, const QColor& ink) { drawTable(painter, QRectF(2.5, 4, 19, 16), ink, 4, 3); }

void paintNormalMode(QPainter& painter, const QColor& ink) {
  // The ground line is clipped around the pencil, and the written stroke is drawn inside its own
  // save so its pen does not carry into drawPencil.
  const Pencil pencil{QPointF(5.5, 18), 45, 17};
  painter.save();
  clipAround(painter, outline(pencil));
  line(painter, 2.5, 21, 21.5, 21);
  painter.restore();
  painter.save();
  painter.setPen(linePen(kVermilion, 1.2));
  QPainterPath written;
  written.moveTo(9.5, 19);
  written.cubicTo(11.5, 17, 12.5, 19.5, 14.5, 18);
  written.cubicTo(16, 17, 17, 18.5, 19.5, 17.5);
  painter.drawPath(written);
  painter.restore();
  drawPencil(painter, pencil, ink);
}

void paintLoadCsv(QPainter& painter, const QColor& ink) {
  const QPointF from(1.8, 13.8);
  const QPointF to(12.6, 13.8);
  // Shaft and barbs are one path of three subpaths, so one clip keeps the table's lines clear of
  // the whole arrow where it enters the table at x 8.
  QPainterPath arrow;
  arrow.moveTo(from);
  arrow.lineTo(to);
  arrow.moveTo(to + QPointF(-3, -3));
  arrow.lineTo(to);
  arrow.lineTo(to + QPointF(-3, 3));
  painter.save();
  clipAround(painter, arrow);
  drawTable(painter, QRectF(8, 6.5, 13.5, 14), ink, 4, 2);
  painter.restore();
  painter.setPen(linePen(kVermilion));
  painter.drawPath(arrow);
}

// The same layout as paintNew, with a table under the clip and a cross in the badge.
void paintClearCsv(QPainter& painter, const QColor& ink) {
  const QPointF badge(17, 17);
  painter.save();
  clipAround(painter, circle(badge, 4.8));
  drawTable(painter, QRectF(2.5, 3, 16, 14.5), ink, 4, 3);
  painter.restore();
  drawBadge(painter, badge, 4.8, [&](QPainter& p) {
    line(p, badge.x() - 1.8, badge.y() - 1.8, badge.x() + 1.8, badge.y() + 1.8);
    line(p, badge.x() - 1.8, badge.y() + 1.8, badge.x() + 1.8, badge.y() - 1.8);
  });
}

// A solid triangle pointing left, from its point at x to its base at x + 10 (grid units).
QPainterPath leftTriangle(qreal x) {
  // The point is at (x, 12) and the base runs from y 5 to 19: at x = 6.5 it spans 6.5 to 16.5, and
  // mirrored it spans 7.5 to 17.5.
  QPainterPath path;
  path.moveTo(x, 12);
  path.lineTo(x + 10, 5);
  path.lineTo(x + 10, 19);
  path.closeSubpath();
  return path;
}

QPainterPath toFirst() {
  // The triangle from 8.5 to 18.5 plus a bar from 4.5 to 6.1 of the same height.
  QPainterPath path = leftTriangle(8.5);
  path.addRect(QRectF(4.5, 5, 1.6, 14));
  return path;
}

// The ink pen set by paintIcon is still active, so the shape is stroked as well as filled and its
// corners come out rounded.
void paintSolid(QPainter& painter, const QColor& ink, const QPainterPath& path) {
  painter.setBrush(ink);
  painter.drawPath(path);
}

void paintPrint(QPainter& painter, const QColor& ink) {
  // The sheet coming out of the printer is kept clear by the clip, so the paper feed and the body
  // stop short of it; after the restore the sheet is outlined with the brush paintIcon left empty.
  const QRectF sheet(6.5, 13.5, 11, 8);
  QPainterPath sheetPath;
  sheetPath.addRect(sheet);
  painter.save();
  clipAround(painter, sheetPath);
  QPainterPath feed;
  feed.moveTo(6.5, 9);
  feed.lineTo(6.5, 2.5);
  feed.lineTo(17.5, 2.5);
  feed.lineTo(17.5, 9);
  painter.drawPath(feed);
  painter.setBrush(wash(ink, 0.15));
  painter.drawRoundedRect(QRectF(2.5, 9, 19, 8.5), 2, 2);
  painter.restore();
  painter.drawRect(sheet);
  painter.setPen(linePen(ink, 1.1));
  line(painter, 9, 16.5, 15, 16.5);
  line(painter, 9, 19, 13, 19);
  fillCircle(painter, QPointF(18.6, 11.8), 1, kVermilion);
}

// The letters P, D and F as strokes, each 3.6 × 4.6 grid units, starting at left on baseline.
QPainterPath pdfLetters(qreal left, qreal top) {
  // top is the letters' upper edge and bottom lies 4.6 below it; each letter advances 4.9. At left
  // 3.9, top 12.7 the P, D and F start at 3.9, 8.8 and 13.7 and end near 16.5, inside the band
  // from x 2 to 18 and y 11 to 19.
  constexpr qreal kWidth = 3.6;
  constexpr qreal kHeight = 4.6;
  constexpr qreal kAdvance = kWidth + 1.3;
  const qreal bottom = top + kHeight;
  QPainterPath path;
  qreal x = left;
  path.moveTo(x, bottom);
  path.lineTo(x, top);
  path.lineTo(x + 1.6, top);
  path.cubicTo(x + kWidth, top, x + kWidth, top + 2.6, x + 1.6, top + 2.6);
  path.lineTo(x, top + 2.6);
  x += kAdvance;
  path.moveTo(x, top);
  path.lineTo(x, bottom);
  path.lineTo(x + 1.2, bottom);
  path.cubicTo(x + kWidth + 0.3, bottom, x + kWidth + 0.3, top, x + 1.2, top);
  // Only the D is closed; the P's bowl ends back on its stem and the F is two open strokes.
  path.closeSubpath();
  x += kAdvance;
  path.moveTo(x + kWidth - 0.4, top);
  path.lineTo(x, top);
  path.lineTo(x, bottom);
  path.moveTo(x, top + 2.3);
  path.lineTo(x + kWidth - 0.8, top + 2.3);
  return path;
}

void paintPdfSave(QPainter& painter, const QColor& ink) {
  const QRectF band(2, 11, 16, 8);
  QPainterPath bandPath;
  bandPath.addRoundedRect(band, 1.2, 1.2);
  painter.save();
  clipAround(painter, bandPath);
  painter.setBrush(wash(ink, 0.06));
  painter.drawPath(sheetWithFold(5.5, 2.5, 19.5, 21.5, 5));
  drawFold(painter, 19.5, 2.5, 5);
  painter.restore();
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kVermilion);
  painter.drawPath(bandPath);
  painter.setPen(linePen(kWhite, 1.2));
  // With no brush the closed D stays hollow.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(pdfLetters(3.9, 12.7));
  painter.restore();
}

// A brush held upright beside the stroke it has just written: pressed in at the top, thinning out.
void paintBrushFont(QPainter& painter, const QColor& ink) {
  QPainterPath stroke;
  stroke.moveTo(3.4, 4.4);
  stroke.cubicTo(5.8, 2.6, 9.0, 3.4, 8.8, 6.2);
  stroke.cubicTo(8.6, 11.0, 8.0, 16.4, 6.6, 21.4);
  stroke.cubicTo(6.0, 17.2, 5.8, 11.6, 5.6, 7.6);
  stroke.cubicTo(5.4, 6.0, 4.6, 5.0, 3.4, 4.4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawPath(stroke);

  // The same brush tip as paintPenColor, turned 78° to stand almost upright with its point at
  // (14.6, 20.6), but with the colours swapped: ink hair, vermilion ferrule and a longer handle.
  QTransform place;
  place.translate(14.6, 20.6);
  place.rotate(-78);
  const QPainterPath hair = brushTip();
  painter.save();
  painter.setTransform(place, true);
  painter.setPen(linePen(ink, 1.0));
  painter.setBrush(ink);
  painter.drawPath(hair);
  painter.setBrush(kVermilion);
  painter.drawRect(QRectF(7.6, -2.2, 1.6, 4.4));
  painter.setPen(linePen(ink));
  painter.setBrush(wash(kGold, 0.6));
  painter.drawRoundedRect(QRectF(9.2, -1.5, 10.6, 3), 1.2, 1.2);
  painter.restore();
}

// An arrow that turns back on itself: leaving without doing anything.
void paintCancel(QPainter& painter, const QColor&) {
  // The shaft runs from the bottom round the right-hand curve to (4.5, 7.5), the point where the
  // heavier vermilion head meets it.
  QPainterPath back;
  back.moveTo(12, 20.5);
  back.lineTo(14, 20.5);
  back.cubicTo(18.5, 20.5, 21, 17.5, 21, 14);
  back.cubicTo(21, 10.5, 18.5, 7.5, 14, 7.5);
  back.lineTo(4.5, 7.5);
  painter.drawPath(back);
  QPainterPath head;
  head.moveTo(9, 3);
  head.lineTo(4.5, 7.5);
  head.lineTo(9, 12);
  painter.setPen(linePen(kVermilion, 2.0));
  painter.drawPath(head);
}

}  // namespace

void ButtonArt::paintIcon(QPainter& painter, ButtonIcon icon, const QRectF& box, const QColor& ink) {
  // A box with no area draws nothing.
  const qreal side = qMin(box.width(), box.height());
  if (side <= 0) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Moves the grid's centre (12, 12) onto the box's centre and scales 24 units to the shorter
  // side: for a 40 × 32 box the scale is 32/24 ≈ 1.33 and the icon fills the centred 32 × 32
  // square.
  painter.translate(box.center());
  painter.scale(side / kGrid, side / kGrid);
  painter.translate(-kGrid / 2, -kGrid / 2);
  // Every paint function starts from an ink pen of kLine and no brush, and may change either
  // without restoring, since the restore at the end undoes it.
  painter.setPen(linePen(ink));
  painter.setBrush(Qt::NoBrush);
  switch (icon) {
    case ButtonIcon::New:
      paintNew(painter, ink);
      break;
    case ButtonIcon::Open:
      paintOpen(painter, ink);
      break;
    case ButtonIcon::Save:
      paintSave(painter, ink);
      break;
    case ButtonIcon::PenColor:
      paintPenColor(painter, ink);
      break;
    case ButtonIcon::BackGround:
      paintBackGround(painter, ink);
      break;
    case ButtonIcon::Adjust:
      paintAdjust(painter, ink);
      break;
    case ButtonIcon::Layout:
      paintLayout(painter, ink);
      break;
    case ButtonIcon::BasicConfig:
      paintBasicConfig(painter, ink);
      break;
    case ButtonIcon::TemplateConfig:
      paintTemplateConfig(painter, ink);
      break;
    case ButtonIcon::Manual:
      paintManual(painter, ink);
      break;
    case ButtonIcon::SelectTemplate:
      paintSelectTemplate(painter, ink);
      break;
    case ButtonIcon::CsvMode:
      paintCsvMode(painter, ink);
      break;
    case ButtonIcon::NormalMode:
      paintNormalMode(painter, ink);
      break;
    case ButtonIcon::LoadCsv:
      paintLoadCsv(painter, ink);
      break;
    case ButtonIcon::ClearCsv:
      paintClearCsv(painter, ink);
      break;
    case ButtonIcon::PrevLine:
      paintSolid(painter, ink, leftTriangle(6.5));
      break;
    case ButtonIcon::NextLine:
      paintSolid(painter, ink, mirrored(leftTriangle(6.5)));
      break;
    case ButtonIcon::FirstLine:
      paintSolid(painter, ink, toFirst());
      break;
    case ButtonIcon::LastLine:
      paintSolid(painter, ink, mirrored(toFirst()));
      break;
    case ButtonIcon::Print:
      paintPrint(painter, ink);
      break;
    case ButtonIcon::PdfSave:
      paintPdfSave(painter, ink);
      break;
    case ButtonIcon::BrushFont:
      paintBrushFont(painter, ink);
      break;
    case ButtonIcon::Cancel:
      paintCancel(painter, ink);
      break;
  }
  // An icon value that matches no case draws nothing and reaches this restore all the same.
  painter.restore();
}
