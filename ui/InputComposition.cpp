// Whether an input method is composing text in a control: its preedit is shown, not yet committed.
#include "ui/InputComposition.h"

#include <QEvent>
#include <QInputMethodEvent>

void InputComposition::observe(QObject* receiver, const QEvent& event) {
  switch (event.type()) {
    case QEvent::InputMethod:
      // A commit without a new preedit, or an emptied preedit, ends the composition.
      if (!static_cast<const QInputMethodEvent&>(event).preeditString().isEmpty())
        m_composing = receiver;
      else if (receiver == m_composing)
        m_composing = nullptr;
      break;
    case QEvent::FocusOut:
      // Leaving the control commits or drops its preedit, whether or not the input method says so.
      if (receiver == m_composing) m_composing = nullptr;
      break;
    default:
      break;
  }
}

bool InputComposition::isComposingIn(const QObject* control) const {
  return control != nullptr && control == m_composing;
}
