// The one crossing between the core's code page 932 text and the desktop side's QString.
#include "platform/Cp932QString.h"

#include "common/ShiftJisCodec.h"

// Each char16_t code unit becomes one QChar, so the QString has as many units as utf16, surrogate
// pairs included.
QString Cp932ToQString(std::string_view sjis) {
  const std::u16string utf16 = SjisToUtf16(sjis);
  return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

Cp932Encoding QStringToCp932(const QString& text) {
  // A view straight onto the QString's own UTF-16 buffer, with no copy; it is only valid while
  // text is alive and unchanged, which holds for this call.
  const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
  return Utf16ToSjis(WithCodePage932Forms(utf16));
}

QString FailedCharacter(const Cp932Encoding& encoding) {
  // A successful encoding has no failed character, so this returns an empty QString; fromUcs4
  // turns a character beyond the BMP, such as 𠮷, into two QChars.
  if (encoding) return {};
  const char32_t character = encoding.failedCharacter();
  return QString::fromUcs4(&character, 1);
}
