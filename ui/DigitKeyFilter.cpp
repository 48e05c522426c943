// Typed characters other than those a number field takes are dropped.
#include "ui/DigitKeyFilter.h"

#include <QKeyEvent>

// The allowed set always holds the ten digits and "-"; extra only adds to it, and an empty extra
// leaves just those eleven.
DigitKeyFilter::DigitKeyFilter(const QString& extra, QObject* parent)
    : QObject(parent), m_allowed(QStringLiteral("0123456789-") + extra) {}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // A key types only when its text begins with a printable character and Ctrl is not held, so
    // Backspace and Ctrl+V pass; a text of several characters is judged by its first alone.
    const bool types = !text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier);
    // Returning true consumes the event, so the field never receives the character.
    if (types && !m_allowed.contains(text.at(0))) return true;
  }
  return QObject::eventFilter(watched, event);
}
