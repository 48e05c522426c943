// Recognising the encoding of a CSV file and bringing its text to code page 932.
#include "model/CsvFileText.h"

#include "common/ShiftJisCodec.h"
#include "model/CsvEncoding.h"
#include "model/TabSeparatedText.h"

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

// Decodes UTF-16 of the given byte order, up to its first zero character. On failure badOffset is
// the UTF-16 offset of an unpaired surrogate or of a last byte that makes no unit.
bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::u16string& utf16, std::size_t& badOffset) {
  utf16.clear();
  utf16.reserve(bytes.size() / 2);
  for (std::size_t offset = 0; offset + 1 < bytes.size(); offset += 2) {
    const auto first = static_cast<unsigned char>(bytes[offset]);
    const auto second = static_cast<unsigned char>(bytes[offset + 1]);
    const auto unit = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    if (unit == 0) return true;
    utf16 += unit;
  }
  const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const bool paired = isHigh(utf16[i]) && i + 1 < utf16.size() && isLow(utf16[i + 1]);
    if (paired) ++i;
    else if (isHigh(utf16[i]) || isLow(utf16[i])) {
      badOffset = i;
      return false;
    }
  }
  badOffset = utf16.size();
  return bytes.size() % 2 == 0;
}

// Code page 932 for Unicode text, or the line and the character it cannot hold.
bool Utf16ToCodePage932(const std::u16string& utf16, Cp932Text& sjis, Utf8Text& error) {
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

std::string_view UpToZeroByte(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

bool CsvFileTextToSjis(std::string_view fileBytes, Cp932Text& sjis, Utf8Text& error) {
  const CsvEncoding encoding = DetectCsvEncoding(fileBytes);
  std::u16string utf16;
  std::size_t badOffset = 0;
  switch (encoding) {
    case CsvEncoding::ShiftJis:
      sjis = Cp932Text(UpToZeroByte(fileBytes));
      return true;
    case CsvEncoding::Utf8:
    case CsvEncoding::Utf8WithMark: {
      const std::string_view text = UpToZeroByte(fileBytes.substr(encoding == CsvEncoding::Utf8 ? 0 : Utf8ByteOrderMark.size()));
      if (!DecodeUtf8(text, utf16, badOffset)) {
        error = Utf8Text(std::to_string(LineNumberAt(text, badOffset)) + "行目にUTF-8として読めないバイトがあります");
        return false;
      }
      return Utf16ToCodePage932(utf16, sjis, error);
    }
    case CsvEncoding::Utf16Le:
    case CsvEncoding::Utf16Be:
      if (!DecodeUtf16(fileBytes.substr(2), encoding == CsvEncoding::Utf16Be, utf16, badOffset)) {
        error = Utf8Text(std::to_string(LineNumberAt(std::u16string_view(utf16), badOffset)) +
                         "行目にUTF-16として読めないバイトがあります");
        return false;
      }
      // Unicode text from a spreadsheet separates its fields with tabs.
      return Utf16ToCodePage932(TabSeparatedToCsv(utf16), sjis, error);
  }
  return false;
}
