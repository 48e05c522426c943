// Typed text that code page 932 cannot hold is refused with a word to the user.
#include "ui/Cp932Input.h"

#include "platform/ApplicationTitle.h"
#include "platform/Cp932QString.h"
#include "platform/MessageBoxes.h"

bool AcceptsCp932(const QString& text, MessageBoxes& messages, QWidget* parent) {
  const Cp932Encoding converted = QStringToCp932(text);
  if (converted) return true;
  messages.information(
      parent, ApplicationTitle(),
      QStringLiteral("「%1」はこのプログラムで扱えない文字のため入力できません。").arg(FailedCharacter(converted)));
  return false;
}
