// The one crossing between the core's code page 932 text and the desktop side's QString.
#include "platform/Cp932Text.h"

#include "common/ShiftJisCodec.h"

QString SjisToQString(std::string_view sjis) {
  const std::u16string utf16 = SjisToUtf16(sjis);
  return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

Cp932Conversion QStringToSjis(const QString& text) {
  const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
  // The codec's result is copied field by field into the Qt-facing struct below.
  SjisEncoding encoding = Utf16ToSjis(WithCodePage932Forms(utf16));
  Cp932Conversion conversion;
  conversion.Ok = encoding.Ok;
  // On success only Bytes is filled, and FailedPosition keeps its -1. On failure Bytes stays
  // empty, and FailedPosition and FailedCharacter describe the character that stopped the
  // conversion.
  if (encoding.Ok) {
    conversion.Bytes = std::move(encoding.Bytes);
  } else {
    conversion.FailedPosition = static_cast<qsizetype>(encoding.FailedOffset);
    // One code point: a character outside the BMP becomes a surrogate pair of two QChars.
    conversion.FailedCharacter = QString::fromUcs4(&encoding.FailedChar, 1);
  }
  return conversion;
}
