// The core's messages for the user, shown in the windows.
#pragma once

#include "common/Utf8Text.h"

#include <QString>

inline QString Utf8ToQString(const Utf8Text& text) {
  return QString::fromUtf8(text.bytes().data(), static_cast<qsizetype>(text.bytes().size()));
}
