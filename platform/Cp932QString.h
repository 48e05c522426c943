// The one crossing between the core's code page 932 text and the desktop side's QString.
#pragma once

#include "common/Cp932Encoding.h"
#include "common/Cp932Text.h"

#include <QString>

#include <string_view>

// Every character of the core's scanning becomes one QChar; a byte or pair that code page 932
// does not define becomes U+FFFD. The view is of code page 932 bytes, such as one line of a text.
QString Cp932ToQString(std::string_view sjis);
inline QString Cp932ToQString(const Cp932Text& text) { return Cp932ToQString(text.view()); }

// Converts typed or loaded text, JIS forms taken as their code page counterparts
// (WithCodePage932Forms); any other character code page 932 cannot hold (𠮷, an emoji) fails the
// conversion instead of becoming "?". failedOffset() is then an index into text.
Cp932Encoding QStringToCp932(const QString& text);

// The character a failed conversion stopped at, for a message to the user.
QString FailedCharacter(const Cp932Encoding& encoding);
