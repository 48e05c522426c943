// The frameless command button of the windows: a drawn icon with its label.
#include "ui/ImageButton.h"

#include <QImage>
#include <QPainter>

namespace {

const QColor kInk(0x33, 0x33, 0x33);
const QColor kDisabledInk(0xaa, 0xaa, 0xaa);
const QColor kHoverFill(0xfd, 0xf1, 0xe4);
const QColor kHoverBorder(0xe0, 0xb9, 0x8a);
const QColor kPressedFill(0xf5, 0xd9, 0xb8);
const QColor kPressedBorder(0xd2, 0xa1, 0x6c);
const QColor kFocusLine(0x8a, 0x6a, 0x4a);
// Corner radius of the hover panel, in pixels.
constexpr qreal kRadius = 5.0;

// The measures of one shape, in device-independent pixels.
struct Metrics {
  int icon;       // side of the icon's square
  int margin;     // between the edges and the content, on every side
  int gap;        // between the icon and the label
  QSize nominal;  // the size the windows are laid out for
};

Metrics metricsFor(ImageButton::Shape shape, bool labelled) {
  switch (shape) {
    case ImageButton::Shape::Tall:
      return {32, 5, 2, QSize(78, 64)};
    case ImageButton::Shape::Wide:
      return {24, 8, 8, QSize(240, 40)};
    case ImageButton::Shape::Small:
      return {18, 6, 5, labelled ? QSize(110, 30) : QSize(36, 30)};
  }
  return {};
}

// Where the icon and the label go inside the button.
struct Placement {
  QRectF icon;
  QRect label;
  Qt::Alignment alignment;
};

Placement place(ImageButton::Shape shape, const Metrics& metrics, const QRect& area, int lineHeight, bool labelled) {
  const QSizeF iconSize(metrics.icon, metrics.icon);
  const int iconLeft = area.left() + (area.width() - metrics.icon) / 2;
  const int iconTop = area.top() + (area.height() - metrics.icon) / 2;
  if (!labelled) return {QRectF(QPointF(iconLeft, iconTop), iconSize), QRect(), Qt::AlignCenter};
  if (shape == ImageButton::Shape::Tall) {
    // Icon and label sit together in the middle of the bar, however tall the button is made.
    const int block = metrics.icon + metrics.gap + lineHeight;
    const int top = area.top() + qMax(metrics.margin, (area.height() - block) / 2);
    return {QRectF(QPointF(iconLeft, top), iconSize),
            QRect(area.left() + metrics.margin, top + metrics.icon + metrics.gap, area.width() - 2 * metrics.margin,
                  lineHeight),
            Qt::AlignCenter};
  }
  const int labelLeft = area.left() + metrics.margin + metrics.icon + metrics.gap;
  return {QRectF(QPointF(area.left() + metrics.margin, iconTop), iconSize),
          QRect(labelLeft, area.top(), area.left() + area.width() - metrics.margin - labelLeft, area.height()),
          Qt::AlignLeft | Qt::AlignVCenter};
}

// Turns every colour of a drawn icon grey, none darker than the disabled ink, keeping its coverage.
void greyOut(QImage& image) {
  const int floor = qGray(kDisabledInk.rgb());
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qMax(floor, qGray(row[x]));
      row[x] = qRgba(grey, grey, grey, qAlpha(row[x]));
    }
  }
}

}  // namespace

ImageButton::ImageButton(const QString& objectName, const QString& label, ButtonIcon icon, Shape shape, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_shape(shape) {
  setObjectName(objectName);
  setText(label);
  setToolTip(label);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

QSize ImageButton::minimumSizeHint() const {
  const Metrics metrics = metricsFor(m_shape, !text().isEmpty());
  const QSize margins(2 * metrics.margin, 2 * metrics.margin);
  if (text().isEmpty()) return QSize(metrics.icon, metrics.icon) + margins;
  const QFontMetrics fonts = fontMetrics();
  // A pixel more than the advance keeps antialiased glyph edges inside the label's rectangle.
  const int labelWidth = fonts.horizontalAdvance(text()) + 1;
  if (m_shape == Shape::Tall)
    return QSize(qMax(metrics.icon, labelWidth), metrics.icon + metrics.gap + fonts.height()) + margins;
  return QSize(metrics.icon + metrics.gap + labelWidth, qMax(metrics.icon, fonts.height())) + margins;
}

QSize ImageButton::sizeHint() const {
  return minimumSizeHint().expandedTo(metricsFor(m_shape, !text().isEmpty()).nominal);
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool enabled = isEnabled();
  const bool pressed = enabled && isDown();
  if (pressed || (enabled && m_hovered)) {
    painter.setPen(QPen(pressed ? kPressedBorder : kHoverBorder, 1));
    painter.setBrush(pressed ? kPressedFill : kHoverFill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  }
  if (hasFocus()) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kFocusLine, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
    painter.restore();
  }
  if (pressed) painter.translate(1, 1);

  const bool labelled = !text().isEmpty();
  const Metrics metrics = metricsFor(m_shape, labelled);
  const QFontMetrics fonts = fontMetrics();
  const Placement placement = place(m_shape, metrics, rect(), fonts.height(), labelled);
  painter.drawImage(placement.icon.topLeft(), iconImage(placement.icon.size(), enabled));
  if (!labelled) return;
  painter.setPen(enabled ? kInk : kDisabledInk);
  painter.setFont(font());
  painter.drawText(placement.label, placement.alignment,
                   fonts.elidedText(text(), Qt::ElideRight, placement.label.width()));
}

const QImage& ImageButton::iconImage(QSizeF size, bool enabled) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (size * ratio).toSize();
  if (m_iconImage.size() == pixels && m_iconImage.devicePixelRatio() == ratio && m_iconImageEnabled == enabled)
    return m_iconImage;
  m_iconImage = QImage(pixels, QImage::Format_ARGB32);
  m_iconImage.setDevicePixelRatio(ratio);
  m_iconImage.fill(Qt::transparent);
  m_iconImageEnabled = enabled;
  QPainter iconPainter(&m_iconImage);
  iconPainter.setRenderHint(QPainter::Antialiasing);
  ButtonArt::paintIcon(iconPainter, m_icon, QRectF(QPointF(0, 0), size), enabled ? kInk : kDisabledInk);
  iconPainter.end();
  // The accents are coloured, so a disabled icon is greyed as a whole.
  if (!enabled) greyOut(m_iconImage);
  return m_iconImage;
}

void ImageButton::enterEvent(QEnterEvent* event) {
  m_hovered = true;
  update();
  QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
  m_hovered = false;
  update();
  QAbstractButton::leaveEvent(event);
}
