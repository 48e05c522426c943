// Recognising the encoding of a CSV file and bringing its text to code page 932.
#include "model/CsvFileText.h"

#include "common/ShiftJisCodec.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Decodes well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short. On failure badOffset is the byte offset of the first
// ill-formed sequence.
bool DecodeUtf8(std::string_view text, std::u16string& utf16, std::size_t& badOffset) {
  utf16.clear();
  utf16.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
      utf16 += static_cast<char16_t>(lead);
      ++offset;
      continue;
    }
    std::size_t length = 0;
    char32_t code = 0;
    // The range of the second byte narrows after E0, ED, F0 and F4; later bytes are 80-BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    bool wellFormed = length != 0 && text.size() - offset >= length;
    for (std::size_t i = 1; wellFormed && i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[offset + i]);
      wellFormed = next >= low && next <= high;
      code = (code << 6) | (next & 0x3F);
      low = 0x80;
      high = 0xBF;
    }
    if (!wellFormed) {
      badOffset = offset;
      return false;
    }
    if (code > 0xFFFF) {
      utf16 += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      utf16 += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      utf16 += static_cast<char16_t>(code);
    }
    offset += length;
  }
  return true;
}

std::string EncodeUtf8(char32_t code) {
  std::string utf8;
  if (code < 0x80) {
    utf8 += static_cast<char>(code);
  } else if (code < 0x800) {
    utf8 += static_cast<char>(0xC0 | (code >> 6));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (code >> 12));
    utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (code >> 18));
    utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
  return utf8;
}

// The 1-based line holding offset, counting a CR LF, a lone CR and a lone LF as one line break
// each, as text editors number lines.
template <typename Char>
std::size_t LineNumberAt(std::basic_string_view<Char> text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == Char('\r') || (text[i] == Char('\n') && (i == 0 || text[i - 1] != Char('\r')))) ++line;
  }
  return line;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool CsvFileTextToSjis(std::string_view fileBytes, Cp932Text& sjis, Utf8Text& error) {
  std::string_view text = fileBytes.substr(0, fileBytes.find('\0'));
  const bool marked = text.starts_with(Utf8ByteOrderMark);
  if (marked) text.remove_prefix(Utf8ByteOrderMark.size());

  // ASCII reads alike in both encodings.
  if (!marked && IsAscii(text)) {
    sjis = Cp932Text(text);
    return true;
  }
  std::u16string utf16;
  std::size_t badOffset = 0;
  if (!DecodeUtf8(text, utf16, badOffset)) {
    if (marked) {
      error = Utf8Text(std::to_string(LineNumberAt(text, badOffset)) + "行目にUTF-8として読めないバイトがあります");
      return false;
    }
    sjis = Cp932Text(text);
    return true;
  }
  Cp932Encoding encoding = Utf16ToSjis(WithCodePage932Forms(utf16));
  if (Cp932Text* converted = encoding.text()) {
    sjis = std::move(*converted);
    return true;
  }
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(encoding.failedCharacter()));
  error = Utf8Text(std::to_string(LineNumberAt(std::u16string_view(utf16), encoding.failedOffset())) + "行目の「" +
                   EncodeUtf8(encoding.failedCharacter()) + "」（" + code + "）はこのプログラムで扱えない文字です");
  return false;
}
