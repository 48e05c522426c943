// Counts the paints of a widget, so that a benchmark knows its event reached the screen.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget);
  // Runs event, then lets the application handle what it posted; true when the widget painted.
  bool paintedAfter(const std::function<void()>& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int m_paints = 0;
};
