// One slot of the template selection grid.
#include "ui/TemplateSlot.h"

#include "ui/WindowFonts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kPaper(0xff, 0xfd, 0xf9);
const QColor kBorder(0xe2, 0xd6, 0xc6);
const QColor kHoverPaper(0xfd, 0xf1, 0xe4);
const QColor kHoverBorder(0xb3, 0x28, 0x2d);
const QColor kEmptyBorder(0xdd, 0xd2, 0xc3);
const QColor kImageFrame(0xcb, 0xbf, 0xae);
// Corner radius of the slot's background, in 96 dpi pixels.
constexpr qreal kRadius = 4.0;

QRect Scaled(int x, int y, int width, int height, double scale) {
  return QRect(qRound(x * scale), qRound(y * scale), qRound(width * scale), qRound(height * scale));
}

}  // namespace

// The slot starts unfilled through clear(), so it shows no template and chooses nothing until
// setTemplate is called.
TemplateSlot::TemplateSlot(int tag, double scale, QWidget* parent) : QWidget(parent), m_tag(tag), m_scale(scale) {
  const QString number = QString::number(tag);
  setObjectName(QStringLiteral("shapeBG_") + number);
  // Hover makes Qt repaint the slot as the mouse enters and leaves, which is what lets paintEvent
  // switch to the hover look through underMouse.
  setAttribute(Qt::WA_Hover);

  m_imageFrame = new QFrame(this);
  m_imageFrame->setObjectName(QStringLiteral("shapeImg_BG_") + number);
  m_imageFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette framePalette = m_imageFrame->palette();
  framePalette.setColor(QPalette::WindowText, kImageFrame);
  framePalette.setColor(QPalette::Window, Qt::white);
  m_imageFrame->setPalette(framePalette);
  m_imageFrame->setAutoFillBackground(true);
  // The frame is 34 square at 6, one pixel beyond the 32-square thumbnail at 7 on each side, so
  // its box line surrounds the picture and its filled window colour shows behind it.
  m_imageFrame->setGeometry(Scaled(6, 6, 34, 34, scale));

  m_image = new QLabel(this);
  m_image->setObjectName(QStringLiteral("img_") + number);
  m_image->setAlignment(Qt::AlignCenter);
  m_image->setGeometry(Scaled(7, 7, 32, 32, scale));

  m_title = new QLabel(this);
  m_title->setObjectName(QStringLiteral("lbl_") + number);
  m_title->setFont(FormFont(qRound(24 * scale)));
  m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The title draws no background of its own, so the slot's painted rounded rectangle shows behind
  // the text.
  m_title->setAttribute(Qt::WA_TranslucentBackground);
  m_title->setGeometry(Scaled(45, 10, 145, 24, scale));

  // Each size is rounded on its own, so at scale 1.25 the designed 196 by 47 becomes 245 by 59.
  setFixedSize(Scaled(0, 0, 196, 47, scale).size());
  clear();
}

void TemplateSlot::setTemplate(const QPixmap& picture, const QString& title) {
  m_filled = true;
  // The picture is fitted in device pixels, so at a device pixel ratio of 2 a 32-square label gets
  // a 64-square pixmap, which the ratio set below draws back at the label's logical size.
  const QSize box = m_image->size() * devicePixelRatio();
  QPixmap fitted = picture.isNull() ? QPixmap() : picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  fitted.setDevicePixelRatio(devicePixelRatio());
  m_image->setPixmap(fitted);
  // A long title ends in an ellipsis rather than being cut; the whole of it shows as the tip.
  m_title->setText(m_title->fontMetrics().elidedText(title, Qt::ElideRight, m_title->width()));
  setToolTip(title);
  m_title->setToolTip(title);
  m_imageFrame->show();
  // Setting m_filled changes the border style, hence the repaint below.
  setHandCursor(true);
  update();
}

void TemplateSlot::clear() {
  m_filled = false;
  m_image->clear();
  m_title->clear();
  setToolTip(QString());
  m_title->setToolTip(QString());
  m_imageFrame->hide();
  setHandCursor(false);
  update();
}

void TemplateSlot::setHandCursor(bool hand) {
  // An unset cursor falls back to the one its parent widget shows.
  for (QWidget* part : std::initializer_list<QWidget*>{this, m_imageFrame, m_image, m_title}) {
    if (hand)
      part->setCursor(Qt::PointingHandCursor);
    else
      part->unsetCursor();
  }
}

void TemplateSlot::mousePressEvent(QMouseEvent* event) {
  // The parts on the slot pass their presses on to it, so one handler serves all four controls.
  event->accept();
  // Any mouse button counts, and an unfilled slot swallows the press without choosing anything.
  if (m_filled) emit chosen(m_tag);
}

void TemplateSlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel pen on pixel centres, so the border is not clipped at
  // the widget's edges.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // The radius follows the slot's scale: 4 at scale 1 becomes 6 at 1.5.
  const qreal radius = kRadius * m_scale;
  // Unfilled is tested before hover, so an empty slot keeps its dashed border even under the
  // mouse.
  if (!m_filled) {
    painter.setPen(QPen(kEmptyBorder, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
  } else if (underMouse()) {
    painter.setPen(QPen(kHoverBorder, 1.5));
    painter.setBrush(kHoverPaper);
  } else {
    painter.setPen(QPen(kBorder, 1));
    painter.setBrush(kPaper);
  }
  painter.drawRoundedRect(box, radius, radius);
}
