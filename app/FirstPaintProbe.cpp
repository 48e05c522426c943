#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintProbe::FirstPaintProbe(QWidget& watched) : QObject(&watched) { watched.installEventFilter(this); }

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // Queued, so the paint this event starts reaches the screen before the program ends; exit, not
    // quit, so that no window is asked to close and no question is shown.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  }
  return false;
}
