// Whether an input method is composing text in a control: its preedit is shown, not yet committed.
#pragma once

#include <QPointer>

class QEvent;
class QObject;

// Follows the input method's events. While the user chooses a conversion, the keys (arrows, Ctrl+Z)
// belong to the input method and the control, and must not act on the document.
class InputComposition {
 public:
  // Called with every event of the application before its receiver sees it.
  void observe(QObject* receiver, const QEvent& event);
  // True while control shows an uncommitted preedit.
  bool isComposingIn(const QObject* control) const;

 private:
  // The one control with a preedit; the input method serves only the focused control.
  QPointer<QObject> m_composing;
};
