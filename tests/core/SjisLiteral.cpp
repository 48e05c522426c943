// Writing code page 932 test data as readable UTF-8 literals.
#include "SjisLiteral.h"

#include "common/ShiftJisCodec.h"

#include <unicode/unistr.h>

#include <stdexcept>

// The UTF-8 text goes to UTF-16 through ICU and then to code page 932. A character with no code
// page form throws invalid_argument, and gtest reports that as a failure of the running test.
Cp932Text Sjis(std::string_view utf8) {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  const Cp932Encoding encoding =
      Utf16ToSjis(std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length())));
  // A failed encoding carries no text, so the check must come before the text is dereferenced.
  if (!encoding) throw std::invalid_argument("not code page 932: " + std::string(utf8));
  return *encoding.text();
}

std::string Utf8(std::string_view sjis) {
  // Bytes that do not decode come back as U+FFFD, so a failure message never breaks on bad data.
  const std::u16string utf16 = SjisToUtf16(sjis);
  std::string utf8;
  icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size())).toUTF8String(utf8);
  return utf8;
}

// gtest finds these PrintTo overloads by argument-dependent lookup when it prints values in
// failure messages.
void PrintTo(const Cp932Text& text, std::ostream* out) { *out << "Cp932Text(\"" << Utf8(text) << "\")"; }

void PrintTo(const Utf8Text& text, std::ostream* out) { *out << "Utf8Text(\"" << text.bytes() << "\")"; }

void PrintTo(const LocalPath& path, std::ostream* out) { *out << "LocalPath(\"" << path.bytes() << "\")"; }
