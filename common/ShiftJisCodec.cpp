// Conversion between code page 932 (Shift-JIS) bytes and UTF-16 through ICU's windows-31j converter.
#include "common/ShiftJisCodec.h"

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

}  // namespace

std::u16string SjisToUtf16(std::string_view sjis) {
  if (sjis.empty()) return {};
  UConverter* converter = Cp932Converter();
  ucnv_resetToUnicode(converter);
  std::u16string result(sjis.size(), u'\0');
  UErrorCode error = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter, result.data(), static_cast<int32_t>(result.size()),
                                       sjis.data(), static_cast<int32_t>(sjis.size()), &error);
  result.resize(U_SUCCESS(error) || error == U_STRING_NOT_TERMINATED_WARNING ? length : 0);
  return result;
}

SjisEncoding Utf16ToSjis(std::u16string_view text) {
  SjisEncoding encoding;
  UConverter* converter = Cp932Converter();
  ucnv_resetFromUnicode(converter);
  encoding.Bytes.resize(text.size() * 2);
  char* target = encoding.Bytes.data();
  const UChar* source = text.data();
  UErrorCode error = U_ZERO_ERROR;
  ucnv_fromUnicode(converter, &target, encoding.Bytes.data() + encoding.Bytes.size(), &source,
                   source + text.size(), nullptr, true, &error);
  if (U_FAILURE(error)) {
    // The source pointer stops after the character that failed; step back over it.
    UChar invalid[2];
    int8_t invalidLength = 2;
    UErrorCode lookupError = U_ZERO_ERROR;
    ucnv_getInvalidUChars(converter, invalid, &invalidLength, &lookupError);
    const std::size_t consumed = static_cast<std::size_t>(source - text.data());
    const std::size_t stepBack = U_SUCCESS(lookupError) ? static_cast<std::size_t>(invalidLength) : 1;
    encoding.Ok = false;
    encoding.FailedOffset = consumed >= stepBack ? consumed - stepBack : 0;
    std::size_t index = encoding.FailedOffset;
    UChar32 failed = 0;
    U16_NEXT(text.data(), index, text.size(), failed);
    encoding.FailedChar = static_cast<char32_t>(failed);
    encoding.Bytes.clear();
    return encoding;
  }
  encoding.Bytes.resize(static_cast<std::size_t>(target - encoding.Bytes.data()));
  return encoding;
}
