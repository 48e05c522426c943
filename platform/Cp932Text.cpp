// The one crossing between the core's code page 932 text and the desktop side's QString.
#include "platform/Cp932Text.h"

#include "common/ShiftJisCodec.h"

namespace {

char16_t Cp932Counterpart(char16_t unit) {
  switch (unit) {
    case 0x301C: return 0xFF5E;  // 〜 wave dash → ～
    case 0x2212: return 0xFF0D;  // − minus → －
    case 0x2016: return 0x2225;  // ‖ → ∥
    case 0x2014: return 0x2015;  // — em dash → ―
    case 0x00A2: return 0xFFE0;  // ¢
    case 0x00A3: return 0xFFE1;  // £
    case 0x00AC: return 0xFFE2;  // ¬
    case 0x00A6: return 0xFFE4;  // ¦
    case 0x00A5: return 0x005C;  // ¥ is what a Japanese font shows for 0x5C
    default: return unit;
  }
}

}  // namespace

QString SjisToQString(std::string_view sjis) {
  const std::u16string utf16 = SjisToUtf16(sjis);
  return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

Cp932Conversion QStringToSjis(const QString& text) {
  std::u16string utf16(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
  for (char16_t& unit : utf16) unit = Cp932Counterpart(unit);
  SjisEncoding encoding = Utf16ToSjis(utf16);
  Cp932Conversion conversion;
  conversion.Ok = encoding.Ok;
  if (encoding.Ok) {
    conversion.Bytes = std::move(encoding.Bytes);
  } else {
    conversion.FailedPosition = static_cast<qsizetype>(encoding.FailedOffset);
    conversion.FailedCharacter = QString::fromUcs4(&encoding.FailedChar, 1);
  }
  return conversion;
}
