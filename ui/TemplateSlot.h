// One slot of the template selection grid.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// The slot's background shapeBG_N with the thumbnail's frame shapeImg_BG_N, the thumbnail img_N
// and the title lbl_N on it; a press of any mouse button on any of them chooses the slot.
class TemplateSlot : public QWidget {
  Q_OBJECT

 public:
  // tag is the slot number N; scale multiplies the designed sizes, which are 96 dpi pixels.
  TemplateSlot(int tag, double scale, QWidget* parent = nullptr);

  int tag() const { return m_tag; }
  // Shows a template; a null picture leaves the thumbnail empty.
  void setTemplate(const QPixmap& picture, const QString& title);
  // Shows the slot unfilled: no template lies behind it, and a press chooses nothing.
  void clear();
  bool isFilled() const { return m_filled; }

 signals:
  void chosen(int tag);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The hand marks a slot that can be chosen; an unfilled one keeps the arrow.
  void setHandCursor(bool hand);

  int m_tag;
  double m_scale;
  bool m_filled = false;
  QFrame* m_imageFrame = nullptr;
  QLabel* m_image = nullptr;
  QLabel* m_title = nullptr;
};
