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

// Converts typed or loaded text. The few characters that Japanese input methods on this platform
// produce in their JIS form (〜 U+301C, − U+2212, ‖, —, ¢, £, ¬, ¦, ¥) are taken as their code
// page 932 counterparts, as text typed on the original platform would have them; any other
// character code page 932 cannot hold (𠮷, an emoji) fails the conversion instead of becoming "?".
Cp932Conversion QStringToSjis(const QString& text);
