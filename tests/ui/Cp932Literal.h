// Code page 932 text from the QStrings the window tests type.
#pragma once

#include "platform/Cp932QString.h"

#include <QString>
#include <QtGlobal>

// Stops the run when text holds a character code page 932 cannot hold: the tests type none.
inline Cp932Text Cp932(const QString& text) {
  const Cp932Encoding encoding = QStringToCp932(text);
  if (!encoding) qFatal("not code page 932: %s", qPrintable(text));
  return *encoding.text();
}
