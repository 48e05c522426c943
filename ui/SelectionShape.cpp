// The selection rectangle laid over the preview.
#include "ui/SelectionShape.h"

#include <QPainter>

SelectionShape::SelectionShape(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ShapeStringFrame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void SelectionShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Highlight), PenWidth, Qt::DotLine);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen straddles the rectangle's edge line, half a pen inside the widget.
  const double half = PenWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
