/*
 * An event filter counts the widget's paint events, and paintedAfter compares that count around an
 * event and the posted work it causes.
 */
#include "PaintCounter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PaintCounter::PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

bool PaintCounter::paintedAfter(const std::function<void()>& event) {
  const int before = m_paints;
  event();
  QCoreApplication::processEvents();
  return m_paints > before;
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) ++m_paints;
  // Returning false lets every paint go on to the widget.
  return false;
}
