// Ends the program as soon as a widget has been painted once, so that start-up can be timed from
// outside, launch to first preview on screen, with the usual process tools.
#pragma once

#include <QObject>

class QWidget;

class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QWidget& watched);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
