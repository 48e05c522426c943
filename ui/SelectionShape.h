// The selection rectangle laid over the preview.
#pragma once

#include <QWidget>

// A dotted rectangle in the menu-highlight colour with a clear inside; mouse events pass through
// it to the preview below, which reckons every point in its own pixels.
class SelectionShape : public QWidget {
  Q_OBJECT

 public:
  static constexpr int PenWidth = 4;  // pixels

  explicit SelectionShape(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
