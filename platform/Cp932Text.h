// The one crossing between the core's code page 932 text and the desktop side's QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Every character of the core's scanning becomes one QChar; a byte or pair that code page 932
// does not define becomes U+FFFD.
QString SjisToQString(std::string_view sjis);

struct Cp932Conversion {
  std::string Bytes;
  bool Ok = true;
  qsizetype FailedPosition = -1;  // index in the QString of the first character that cannot be held
  QString FailedCharacter;        // that character, for a message to the user
};

// Converts typed or loaded text, JIS forms taken as their code page counterparts
// (WithCodePage932Forms); any other character code page 932 cannot hold (𠮷, an emoji) fails the
// conversion instead of becoming "?".
Cp932Conversion QStringToSjis(const QString& text);
