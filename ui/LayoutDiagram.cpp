// The picture behind the frame layout dialog: a noshi sheet with its frames and measured distances.
#include "ui/LayoutDiagram.h"

#include "ui/WindowFonts.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// Every measure below is in pixels at 96 dpi.
constexpr QSize DesignSize(646, 503);
// A landscape A4 sheet, 297 by 210 mm.
const QRectF Sheet(18, 18, 360, 360 * 210.0 / 297.0);
// The detail shows the lower half of a sheet of the same size, its middle line at DetailTop.
constexpr double DetailTop = 324;
// Half the width of the strip cut from the detail sheet: with the sheet's middle at x 198, the
// strip runs from 106 to 290.
constexpr double DetailHalfWidth = 92;
// The rounded box around the detail. Its caption sits across the top edge at y 290, and its left
// edge also places the reset button.
const QRectF DetailBox(18, 290, 610, 164);
// The columns of each row: the badge centre, the start of the label, then the dialog's list from
// ListLeft to ListLeft + ListWidth (548 to 602), and the percent sign at 606 just past the list.
constexpr double RowBadgeX = 418;
constexpr double RowLabelX = 432;
constexpr int ListLeft = 548;
constexpr int ListWidth = 54;
constexpr int ListHeight = 24;
constexpr double PercentX = 606;
constexpr double BadgeRadius = 7.5;

// Frame widths and the gap between them, in percent of the sheet width, as drawn.
constexpr double CentreWidth = 7;
constexpr double PostWidth = 5;
constexpr double SideWidth = 5;
// With these widths, each side frame's centre lies (7/2 + 4 + 5/2)% = 10% of the width from the
// middle, which is 36 px on the 360 px sheet.
constexpr double Gap = 4;

const QColor Paper(0xff, 0xfd, 0xf8);
const QColor Window(0xf7, 0xf3, 0xee);
const QColor BoxFill(0xff, 0xfd, 0xf9);
const QColor BoxLine(0xdc, 0xcd, 0xb9);
const QColor FrameFill(255, 248, 190, 200);
const QColor FrameLine(0xc4, 0xa8, 0x62);
const QColor Vermilion(0xb3, 0x28, 0x2d);
const QColor Silver(0xc9, 0xc9, 0xc9);
const QColor Heading(0x7a, 0x1f, 0x1f);
const QColor Ink(0x33, 0x33, 0x33);

// One row of the dialog: the measure whose list lies on it, its label as UTF-8, and the y in
// design pixels on which the badge, label, list and % sign are centred.
struct Row {
  LayoutDiagram::Measure measure;
  const char* label;
  double y;  // centre line of the row
};

// A sheet drawn at sheet, in either of its two states of the lower section.
struct SheetPlan {
  QRectF sheet;
  // When true, the name frame moves from 60–90% down to 70–95% of the height, which leaves 55–69%
  // for the post frame.
  bool postExtended;

  // Converts a percentage of the sheet to design pixels. On the main sheet, x(79) = 18 + 360 ×
  // 0.79 = 302.4.
  double x(double percentOfWidth) const { return sheet.left() + sheet.width() * percentOfWidth / 100; }
  double y(double percentOfHeight) const { return sheet.top() + sheet.height() * percentOfHeight / 100; }
  double centreX() const { return sheet.center().x(); }
  // A frame width percent wide beside the centre: offset 0 is the centre column, 1 the right side
  // frame, -1 the left one.
  QRectF frame(int offset, double width, double top, double bottom) const {
    // Worked on the main sheet: half = 360 × 5 / 200 = 9 and beside = 36, so frame(1, 5, …) spans
    // x 225 to 243. The centre column, 7% wide, spans 185.4 to 210.6, which leaves the 14.4 px
    // (4%) gap between them.
    const double half = sheet.width() * width / 200;
    const double beside = sheet.width() * (CentreWidth / 2 + Gap + SideWidth / 2) / 100;
    const double centre = centreX() + offset * beside;
    return QRectF(QPointF(centre - half, y(top)), QPointF(centre + half, y(bottom)));
  }
  QRectF title() const { return frame(0, CentreWidth, 10, 40); }
  QRectF name() const { return postExtended ? frame(0, CentreWidth, 70, 95) : frame(0, CentreWidth, 60, 90); }
  QRectF post() const { return frame(0, PostWidth, 55, 69); }
};

// The first installed family of the list is used; the serif hint chooses a fallback when none of
// them is installed.
QFont Mincho(double pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP")});
  font.setPixelSize(qRound(pixelSize));
  font.setStyleHint(QFont::Serif);
  return font;
}

// One column of text, first character at the top and last at the bottom, equal gaps between.
void PaintColumn(QPainter& painter, const QRectF& frame, const QString& text, double pixelSize) {
  painter.setFont(Mincho(pixelSize));
  painter.setPen(QColor(0x20, 0x20, 0x20));
  const qsizetype count = text.size();
  // The first cell starts 2 px below the top and the last ends 2 px above the bottom. For 御祝 in
  // the 76.4 px title at 21 px: step = (76.4 − 21 − 4) / 1 = 51.4. A single character gets step 0
  // and sits at the top; an empty text draws nothing.
  const double step = count > 1 ? (frame.height() - pixelSize - 4) / double(count - 1) : 0;
  for (qsizetype i = 0; i < count; ++i) {
    const QRectF cell(frame.left(), frame.top() + 2 + i * step, frame.width(), pixelSize);
    painter.drawText(cell, Qt::AlignCenter, text.mid(i, 1));
  }
}

void PaintFrame(QPainter& painter, const QRectF& frame) {
  painter.setBrush(FrameFill);
  painter.setPen(QPen(FrameLine, 1, Qt::DashLine));
  painter.drawRect(frame);
}

// The cords across the middle of the sheet, white on the left and red on the right, tied in a bow.
void PaintKnot(QPainter& painter, const SheetPlan& plan, const QRectF& clip) {
  // Three parallel cords lie 2.2 px apart, each split at the centre line. The clip rectangle gives
  // their horizontal extent, so the detail's cords stop at the edges of its cut.
  const double middle = plan.y(50);
  const double cx = plan.centreX();
  for (int cord = -1; cord <= 1; ++cord) {
    const double y = middle + cord * 2.2;
    painter.setPen(QPen(Silver, 1.6));
    painter.drawLine(QPointF(clip.left(), y), QPointF(cx, y));
    painter.setPen(QPen(Vermilion, 1.6));
    painter.drawLine(QPointF(cx, y), QPointF(clip.right(), y));
  }
  painter.setBrush(Qt::NoBrush);
  // Two mirrored loops form the bow, the left one in a darker silver. The rounded block drawn
  // afterwards covers the point where they meet.
  for (int side : {-1, 1}) {
    QPainterPath loop;
    loop.moveTo(cx, middle - 1);
    loop.cubicTo(cx + side * 10, middle - 16, cx + side * 30, middle - 14, cx + side * 24, middle - 3);
    loop.lineTo(cx, middle + 1);
    painter.setPen(QPen(side < 0 ? Silver.darker(115) : Vermilion, 2.2));
    painter.drawPath(loop);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Vermilion.darker(120));
  painter.drawRoundedRect(QRectF(cx - 3.5, middle - 5.5, 7, 11), 1.5, 1.5);
}

// The folded paper ornament at the upper right of the sheet, leaning a little to the right.
void PaintNoshi(QPainter& painter, const SheetPlan& plan) {
  // save and restore keep the translation and the 14° turn from reaching the drawing that follows.
  painter.save();
  // The anchor lies 79% across and 8% down the sheet. The polygon coordinates below are taken from
  // it, in the turned frame.
  painter.translate(plan.x(79), plan.y(8));
  painter.rotate(14);
  const QPolygonF paper({{0, 0}, {7, 9}, {5.5, 47}, {-0.5, 56}, {-6, 46}, {-5.5, 9}});
  painter.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 0.8));
  painter.setBrush(QColor(0xf4, 0xf1, 0xec));
  painter.drawPolygon(paper);
  painter.setPen(QPen(QColor(0xb8, 0xb8, 0xb8), 0.6));
  painter.drawLine(QPointF(0, 0), QPointF(-0.5, 56));
  const QPolygonF wrap({{0, 3}, {4.6, 10}, {0.3, 31}, {-3.8, 10}});
  painter.setPen(QPen(Vermilion, 1.1));
  painter.setBrush(QColor(0xf4, 0xf1, 0xec));
  painter.drawPolygon(wrap);
  painter.setPen(QPen(QColor(0xd8, 0xa8, 0x30), 1.6));
  painter.drawLine(QPointF(0.1, 6), QPointF(0.2, 27));
  painter.restore();
}

void PaintArrowHead(QPainter& painter, const QPointF& tip, const QPointF& from) {
  // back runs from the tip toward from. A copy cut to 5 px and turned by ±24° about the tip gives
  // the two wing points, so each head is a triangle that opens away from its tip.
  const QLineF back(tip, from);
  QLineF side = back;
  side.setLength(5);
  QPolygonF head({tip});
  for (double turn : {-24.0, 24.0}) {
    QLineF wing = side;
    wing.setAngle(back.angle() + turn);
    head << wing.p2();
  }
  painter.drawPolygon(head);
}

// A measured distance: a line between a and b with a head at each end.
void PaintDistance(QPainter& painter, const QPointF& a, const QPointF& b) {
  painter.setPen(QPen(Vermilion, 1.2));
  painter.setBrush(Vermilion);
  painter.drawLine(a, b);
  // With the pen off, the heads are filled by the brush alone, which keeps their tips sharp.
  painter.setPen(Qt::NoPen);
  PaintArrowHead(painter, a, b);
  PaintArrowHead(painter, b, a);
}

// A dotted line carrying an edge out to where its distance is drawn.
void PaintExtension(QPainter& painter, const QPointF& a, const QPointF& b) {
  painter.setPen(QPen(Vermilion.lighter(140), 0.8, Qt::DotLine));
  painter.drawLine(a, b);
}

void PaintBadge(QPainter& painter, const QPointF& centre, int number) {
  // The white pen outlines the circle and also colours the number.
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Vermilion);
  painter.drawEllipse(centre, BadgeRadius, BadgeRadius);
  QFont font = FormFont(11);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(centre.x() - BadgeRadius, centre.y() - BadgeRadius, 2 * BadgeRadius, 2 * BadgeRadius),
                   Qt::AlignCenter, QString::number(number));
}

void PaintPaper(QPainter& painter, const QRectF& paper) {
  painter.setPen(Qt::NoPen);
  // A translucent shadow offset 3 px right and down, drawn before the paper that covers most of
  // it.
  painter.setBrush(QColor(0, 0, 0, 28));
  painter.drawRect(paper.translated(3, 3));
  painter.setBrush(Paper);
  painter.setPen(QPen(QColor(0xc8, 0xbc, 0xac), 1));
  painter.drawRect(paper);
}

void PaintSheet(QPainter& painter) {
  // The main sheet uses the plan without the extension, and its post frame is not drawn.
  const SheetPlan plan{Sheet, false};
  PaintPaper(painter, Sheet);
  PaintNoshi(painter, plan);
  PaintKnot(painter, plan, Sheet.adjusted(0.5, 0, -0.5, 0));
  for (int side : {-1, 1}) {
    PaintFrame(painter, plan.frame(side, SideWidth, 5, 45));
    PaintFrame(painter, plan.frame(side, SideWidth, 55, 95));
  }
  const QRectF title = plan.title();
  const QRectF name = plan.name();
  PaintFrame(painter, title);
  PaintFrame(painter, name);
  PaintColumn(painter, title, QStringLiteral("御祝"), 21);
  PaintColumn(painter, name, QStringLiteral("山田太郎"), 16);

  const double cx = plan.centreX();
  const QRectF rightSide = plan.frame(1, SideWidth, 5, 45);
  PaintDistance(painter, QPointF(cx, Sheet.top()), QPointF(cx, title.top()));
  // Badge 1 is drawn twice because the top margin and the bottom margin are both set by the first
  // measure. The badges sit 12 px to the right of their vertical arrows.
  PaintBadge(painter, QPointF(cx + 12, (Sheet.top() + title.top()) / 2), 1);
  PaintDistance(painter, QPointF(cx, name.bottom()), QPointF(cx, Sheet.bottom()));
  PaintBadge(painter, QPointF(cx + 12, (name.bottom() + Sheet.bottom()) / 2), 1);
  const double gapY = plan.y(22);
  PaintDistance(painter, QPointF(title.right(), gapY), QPointF(rightSide.left(), gapY));
  PaintBadge(painter, QPointF((title.right() + rightSide.left()) / 2, gapY + 12), 2);
  // The distance starts 5 px below the middle line, beneath the knot block, which reaches down to
  // middle + 5.5.
  const double middle = plan.y(50) + 5;
  PaintDistance(painter, QPointF(cx, middle), QPointF(cx, name.top()));
  PaintBadge(painter, QPointF(cx + 12, (middle + name.top()) / 2), 3);
}

// The lower section with the post frame extended, cut out of a sheet as large as the main one.
void PaintDetail(QPainter& painter) {
  const double cx = Sheet.center().x();
  // A sheet of the main size whose middle line lies at DetailTop = 324, so it spans y ≈ 196.7 to
  // 451.3. Only the cut strip of it shows.
  const QRectF sheet(Sheet.left(), DetailTop - Sheet.height() / 2, Sheet.width(), Sheet.height());
  const SheetPlan plan{sheet, true};
  // The cut starts 17 px above the middle line so that the knot shows, and it runs down to the
  // sheet's bottom edge.
  const QRectF cut(QPointF(cx - DetailHalfWidth, DetailTop - 17), QPointF(cx + DetailHalfWidth, sheet.bottom()));
  PaintPaper(painter, cut);
  painter.save();
  // The clip lies half a pixel inside the paper's border. Everything drawn until restore, arrows
  // and badges included, stays within the cut.
  painter.setClipRect(cut.adjusted(0.5, 0.5, -0.5, -0.5));
  PaintKnot(painter, plan, cut);
  for (int side : {-1, 1}) PaintFrame(painter, plan.frame(side, SideWidth, 55, 95));
  const QRectF post = plan.post();
  const QRectF name = plan.name();
  PaintFrame(painter, post);
  PaintFrame(painter, name);
  PaintColumn(painter, post, QStringLiteral("社長"), 12);
  PaintColumn(painter, name, QStringLiteral("山田太郎"), 13);

  // The arrows stand 10 px right of the right side frame, at x 253. The extension lines run from 2
  // px past the post frame's right edge to 4 px past the arrows.
  const double rightEdge = plan.frame(1, SideWidth, 55, 95).right();
  const double arrowX = rightEdge + 10;
  for (double edge : {post.top(), post.bottom(), name.top(), name.bottom()})
    PaintExtension(painter, QPointF(post.right() + 2, edge), QPointF(arrowX + 4, edge));
  PaintDistance(painter, QPointF(arrowX, post.top()), QPointF(arrowX, post.bottom()));
  PaintBadge(painter, QPointF(arrowX + 14, post.center().y()), 4);
  PaintDistance(painter, QPointF(arrowX, name.top()), QPointF(arrowX, name.bottom()));
  PaintBadge(painter, QPointF(arrowX + 14, name.center().y()), 5);
  painter.restore();
}

// The rows sit level with the distances they set.
std::array<Row, 5> Rows() {
  // Each y repeats the expression that PaintSheet or PaintDetail uses for its badge, so the two
  // must change together. The values are about 30.7, 80, 160.5, 354.5 and 406.7 design pixels.
  const SheetPlan plan{Sheet, false};
  const QRectF detail(Sheet.left(), DetailTop - Sheet.height() / 2, Sheet.width(), Sheet.height());
  const SheetPlan extended{detail, true};
  return {{{LayoutDiagram::Measure::UpDownMargin, "中央枠上下", (Sheet.top() + plan.title().top()) / 2},
           {LayoutDiagram::Measure::HorizontalSpace, "枠間", plan.y(22) + 6},
           {LayoutDiagram::Measure::CenterMargin, "中央枠中央余白", (plan.y(50) + 5 + plan.name().top()) / 2},
           {LayoutDiagram::Measure::Post, "中央(小)文字枠", extended.post().center().y()},
           {LayoutDiagram::Measure::Name, "お名前文字枠", extended.name().center().y()}}};
}

}  // namespace

// The size is fixed at the design size times scale, rounded. At 1.5 that gives 969 × 755, from 646
// × 1.5 and 754.5 rounded.
LayoutDiagram::LayoutDiagram(double scale, QWidget* parent) : QWidget(parent), m_scale(scale) {
  setObjectName(QStringLiteral("ImgBG"));
  setFixedSize(qRound(DesignSize.width() * scale), qRound(DesignSize.height() * scale));
}

// The list box, 54 × 24 design pixels, is centred on its row's y and then scaled. toAlignedRect
// widens it to whole pixels: at scale 1 the post row gives y 342.5–366.5, which becomes 342 with a
// height of 25.
QRect LayoutDiagram::listRect(Measure measure) const {
  for (const Row& row : Rows()) {
    if (row.measure != measure) continue;
    const QRectF design(ListLeft, row.y - ListHeight / 2.0, ListWidth, ListHeight);
    return QRectF(design.topLeft() * m_scale, design.size() * m_scale).toAlignedRect();
  }
  // Reached only for a measure with no row: an empty rectangle.
  return {};
}

QPoint LayoutDiagram::resetButtonPosition() const {
  // At scale 1.25, (18, 493) becomes (22.5, 616.25), which toPoint rounds to (23, 616).
  return QPointF(QPointF(DetailBox.left(), DesignSize.height() - 10) * m_scale).toPoint();
}

void LayoutDiagram::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The painter is scaled once, so every helper draws in 96-dpi design units.
  painter.scale(m_scale, m_scale);
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(DesignSize)), Window);
  // The box is drawn first so that the detail's cut paper lies on it. The rows come last, to the
  // right of both pictures.
  paintDetailBox(painter);
  PaintSheet(painter);
  PaintDetail(painter);
  paintRows(painter);
}

void LayoutDiagram::paintDetailBox(QPainter& painter) const {
  painter.setPen(QPen(BoxLine, 1));
  painter.setBrush(BoxFill);
  painter.drawRoundedRect(DetailBox, 6, 6);
  const QString caption = QStringLiteral("中央(小)文字枠 拡張時");
  const QFont font = FormFont(14);
  // An 18 px band centred on the box's top edge, as wide as the caption plus 4 px on each side.
  const QRectF text(DetailBox.left() + 12, DetailBox.top() - 9, QFontMetricsF(font).horizontalAdvance(caption) + 8, 18);
  painter.fillRect(text, Window);
  // The lower 9 px get the box colour and the upper half keeps the window colour, which hides the
  // border line behind the caption.
  painter.fillRect(text.adjusted(0, 9, 0, 0), BoxFill);
  painter.setFont(font);
  painter.setPen(Heading);
  painter.drawText(text, Qt::AlignCenter, caption);
}

void LayoutDiagram::paintRows(QPainter& painter) const {
  // Badges are numbered in the order of Rows, 1 to 5, matching the numbers drawn on the sheet and
  // the detail.
  int number = 1;
  for (const Row& row : Rows()) {
    PaintBadge(painter, QPointF(RowBadgeX, row.y), number++);
    painter.setFont(FormFont(14));
    painter.setPen(Ink);
    // The label may run to 4 px short of the list.
    painter.drawText(QRectF(RowLabelX, row.y - 10, ListLeft - RowLabelX - 4, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(row.label));
    painter.drawText(QRectF(PercentX, row.y - 10, 20, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%"));
  }
}
