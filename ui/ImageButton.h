// The frameless command button of the windows: a drawn icon with its label.
#pragma once

#include "ui/ButtonArt.h"

#include <QAbstractButton>
#include <QImage>

// A frameless button showing a drawn icon with a label, lit by a soft panel on hover and when pressed.
class ImageButton : public QAbstractButton {
  Q_OBJECT

 public:
  // Tall: icon above the label, for the top command bar. Wide: icon left of the label, for the side
  // panel. Small: a compact icon left of an optional label, for row navigation and stacked commands.
  enum class Shape { Tall, Wide, Small };

  ImageButton(const QString& objectName, const QString& label, ButtonIcon icon, Shape shape, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The icon drawn at this size and in this state; drawn again only when either changes.
  const QImage& iconImage(QSizeF size, bool enabled);

  ButtonIcon m_icon;
  Shape m_shape;
  bool m_hovered = false;
  // A whole window is repainted on every step of a resize, so each button keeps its icon drawn.
  QImage m_iconImage;
  bool m_iconImageEnabled = false;
};
