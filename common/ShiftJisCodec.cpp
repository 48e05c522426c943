// Conversion between code page 932 (Shift-JIS) bytes and UTF-16 through ICU's windows-31j converter.
#include "common/ShiftJisCodec.h"

#include "common/ShiftJis.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

#include <memory>

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU substitutes U+001A for a bad single byte; a visible U+FFFD per bad character is wanted.
void SubstituteReplacementChar(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                               UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;
  const UChar replacement = 0xFFFD;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
}

UConverter* Cp932Converter() {
  // One converter per thread: an ICU converter keeps state between calls and is not shareable.
  thread_local ConverterPtr converter = [] {
    UErrorCode error = U_ZERO_ERROR;
    ConverterPtr opened(ucnv_open("windows-31j", &error));
    ucnv_setToUCallBack(opened.get(), SubstituteReplacementChar, nullptr, nullptr, nullptr, &error);
    ucnv_setFromUCallBack(opened.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    return opened;
  }();
  return converter.get();
}

// ICU's table for this code page swaps the controls 0x1A, 0x1C and 0x7F; the code page itself maps
// every byte below 0x80 to the same code, so that range never goes through the converter.
bool IsAscii(unsigned value) { return value < 0x80; }

void DecodeRun(std::string_view sjis, std::u16string& target) {
  UConverter* converter = Cp932Converter();
  ucnv_resetToUnicode(converter);
  const std::size_t start = target.size();
  target.resize(start + sjis.size());
  UErrorCode error = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter, target.data() + start, static_cast<int32_t>(sjis.size()), sjis.data(),
                                       static_cast<int32_t>(sjis.size()), &error);
  target.resize(start + (U_SUCCESS(error) || error == U_STRING_NOT_TERMINATED_WARNING ? length : 0));
}

// Encodes a run of non-ASCII text; on failure returns the offset of the failing unit within run.
bool EncodeRun(std::u16string_view run, std::string& target, std::size_t& failedOffset) {
  UConverter* converter = Cp932Converter();
  ucnv_resetFromUnicode(converter);
  const std::size_t start = target.size();
  target.resize(start + run.size() * 2);
  char* output = target.data() + start;
  const UChar* source = run.data();
  UErrorCode error = U_ZERO_ERROR;
  ucnv_fromUnicode(converter, &output, target.data() + target.size(), &source, source + run.size(), nullptr, true,
                   &error);
  if (U_FAILURE(error)) {
    // The source pointer stops after the character that failed; step back over it.
    UChar invalid[2];
    int8_t invalidLength = 2;
    UErrorCode lookupError = U_ZERO_ERROR;
    ucnv_getInvalidUChars(converter, invalid, &invalidLength, &lookupError);
    const std::size_t consumed = static_cast<std::size_t>(source - run.data());
    const std::size_t stepBack = U_SUCCESS(lookupError) ? static_cast<std::size_t>(invalidLength) : 1;
    failedOffset = consumed >= stepBack ? consumed - stepBack : 0;
    return false;
  }
  target.resize(static_cast<std::size_t>(output - target.data()));
  return true;
}

}  // namespace

std::u16string SjisToUtf16(std::string_view sjis) {
  std::u16string result;
  result.reserve(sjis.size());
  std::size_t offset = 0;
  while (offset < sjis.size()) {
    if (IsAscii(static_cast<unsigned char>(sjis[offset]))) {
      result.push_back(static_cast<char16_t>(sjis[offset++]));
      continue;
    }
    std::size_t end = offset;
    while (end < sjis.size() && !IsAscii(static_cast<unsigned char>(sjis[end]))) end += SjisCharLength(sjis, end);
    DecodeRun(sjis.substr(offset, end - offset), result);
    offset = end;
  }
  return result;
}

Cp932Encoding Utf16ToSjis(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (IsAscii(text[offset])) {
      bytes.push_back(static_cast<char>(text[offset++]));
      continue;
    }
    std::size_t end = offset;
    while (end < text.size() && !IsAscii(text[end])) ++end;
    std::size_t failedOffset = 0;
    if (!EncodeRun(text.substr(offset, end - offset), bytes, failedOffset)) {
      std::size_t index = offset + failedOffset;
      UChar32 failed = 0;
      U16_NEXT(text.data(), index, text.size(), failed);
      return Cp932Encoding::failed(offset + failedOffset, static_cast<char32_t>(failed));
    }
    offset = end;
  }
  return Cp932Encoding::succeeded(Cp932Text(std::move(bytes)));
}

std::u16string WithCodePage932Forms(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& unit : folded) {
    switch (unit) {
      case 0x301C:
        unit = 0xFF5E;
        break;  // 〜 wave dash → ～
      case 0x2212:
        unit = 0xFF0D;
        break;  // − minus → －
      case 0x2016:
        unit = 0x2225;
        break;  // ‖ → ∥
      case 0x2014:
        unit = 0x2015;
        break;  // — em dash → ―
      case 0x00A2:
        unit = 0xFFE0;
        break;  // ¢
      case 0x00A3:
        unit = 0xFFE1;
        break;  // £
      case 0x00AC:
        unit = 0xFFE2;
        break;  // ¬
      case 0x00A6:
        unit = 0xFFE4;
        break;  // ¦
      case 0x00A5:
        unit = 0x005C;
        break;  // ¥ is what a Japanese font shows for 0x5C
      default:
        break;
    }
  }
  return folded;
}
