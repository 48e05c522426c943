// Writing code page 932 test data as readable UTF-8 literals.
#include "SjisLiteral.h"

#include "common/ShiftJisCodec.h"

#include <unicode/unistr.h>

#include <stdexcept>

std::string Sjis(std::string_view utf8) {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  SjisEncoding encoding = Utf16ToSjis(std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length())));
  if (!encoding.Ok) throw std::invalid_argument("not code page 932: " + std::string(utf8));
  return encoding.Bytes;
}

std::string Utf8(std::string_view sjis) {
  const std::u16string utf16 = SjisToUtf16(sjis);
  std::string utf8;
  icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size())).toUTF8String(utf8);
  return utf8;
}
