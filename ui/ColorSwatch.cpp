// A square of one ink colour that the user clicks to change it.
#include "ui/ColorSwatch.h"

#include "platform/BgrColor.h"

#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(const QString& objectName, int side, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
  // Fixed to a square of side pixels.
  setFixedSize(side, side);
  setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::setColor(std::uint32_t color) {
  m_color = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The stored 0x00BBGGRR value is converted for painting; the grey frame is shrunk by one pixel
  // so its right and bottom edges fall inside the widget.
  painter.fillRect(rect(), QColorFromBgr(m_color));
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
  // Accepted, so the press does not reach the parent.
  event->accept();
  emit pressed();
}
