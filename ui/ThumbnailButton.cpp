// A square button showing a background thumbnail, for the slots of the template settings.
#include "ui/ThumbnailButton.h"

#include <QPainter>

namespace {

const QColor kFrame(0xcb, 0xbf, 0xae);
const QColor kHoverFrame(0xb3, 0x28, 0x2d);
const QColor kFocusFrame(0x8a, 0x6a, 0x4a);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kEmptyPaper(0xf0, 0xeb, 0xe4);

}  // namespace

ThumbnailButton::ThumbnailButton(const QString& objectName, int tag, QWidget* parent)
    : QAbstractButton(parent), m_tag(tag) {
  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
  // Only the keyboard gives focus, so a click does not leave the focus frame behind.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
}

void ThumbnailButton::setPicture(const QPixmap& picture) {
  m_picture = picture;
  update();
}

void ThumbnailButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A disabled button shows the empty paper even when it holds a picture.
  const bool live = isEnabled() && !m_picture.isNull();
  // The right and bottom edges come in by one because a one-pixel outline is drawn one pixel wider
  // and taller than its rectangle.
  const QRect box = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(box, live ? kPaper : kEmptyPaper);
  if (live) {
    // Two pixels of paper around the picture, which keeps its proportions.
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    // A 64 by 32 picture in a 32-square button fits the 28-square inner box as 28 by 14, centred.
    const QSize fitted = m_picture.size().scaled(inner.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(inner.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_picture);
  }
  const bool lit = isEnabled() && (underMouse() || isDown());
  // Hover or press outranks focus, and adds a second inner outline that makes the frame two pixels
  // thick.
  painter.setPen(QPen(lit ? kHoverFrame : hasFocus() ? kFocusFrame : kFrame, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  if (lit) painter.drawRect(box.adjusted(1, 1, -1, -1));
}
