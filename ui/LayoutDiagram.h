// The picture behind the frame layout dialog: a noshi sheet with its frames and measured distances.
#pragma once

#include <QWidget>

class QPainter;

// Draws a sheet with the title 御祝 and the name 山田太郎, their side frames and the band of the
// knot, numbered arrows for each percentage, a row for each percentage with its label, and a
// detail of the lower section when the post frame is extended. The dialog lays its lists on the
// rows. Measures are given at 96 dpi and multiplied by the scale.
class LayoutDiagram : public QWidget {
  Q_OBJECT

 public:
  // The percentages in the order of their rows.
  enum class Measure { UpDownMargin, HorizontalSpace, CenterMargin, Post, Name };

  LayoutDiagram(double scale, QWidget* parent = nullptr);

  // Where the list of measure goes, in this widget's pixels.
  QRect listRect(Measure measure) const;
  // The bottom-left corner where the reset button stands, in this widget's pixels.
  QPoint resetButtonPosition() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintRows(QPainter& painter) const;
  void paintDetailBox(QPainter& painter) const;

  double m_scale;
};
