// Full-width and half-width forms of code page 932 text.
#include "common/WidthConversion.h"

#include "common/ShiftJis.h"
#include "common/ShiftJisCodec.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

enum class Width { Full, Half };

std::unique_ptr<icu::Transliterator> CreateTransliterator(const char* id) {
  UErrorCode error = U_ZERO_ERROR;
  return std::unique_ptr<icu::Transliterator>(icu::Transliterator::createInstance(id, UTRANS_FORWARD, error));
}

const icu::Transliterator& WidthTransliterator(Width width) {
  // Creating a transliterator compiles its rules: each direction is made on its first use only,
  // and kept per thread.
  if (width == Width::Full) {
    thread_local const std::unique_ptr<icu::Transliterator> toFull = CreateTransliterator("Halfwidth-Fullwidth");
    return *toFull;
  }
  thread_local const std::unique_ptr<icu::Transliterator> toHalf = CreateTransliterator("Fullwidth-Halfwidth");
  return *toHalf;
}

// The full-width form of text made without a transliterator, which takes a while to build and to
// run: ASCII has its full-width forms in one block, and the space the ideographic one. False, with
// text partly converted, when text holds anything but these, line breaks and characters that are
// full-width already (from U+3000 up, short of the half-width forms).
bool WidenSimply(std::u16string& text) {
  for (char16_t& c : text) {
    if (c == u'\r' || c == u'\n' || (c >= 0x3000 && c < 0xFF61) || (c >= 0xFFE0 && c <= 0xFFE6)) continue;
    if (c == u' ')
      c = 0x3000;
    else if (c > u' ' && c <= u'~')
      c = static_cast<char16_t>(c - u'!' + 0xFF01);
    else
      return false;
  }
  return true;
}

// A lone half-width sound mark maps to a combining mark, which code page 932 lacks; its spacing
// form is what a full-width conversion gives on the original platform.
void UseSpacingSoundMarks(icu::UnicodeString& text) {
  for (int32_t i = 0; i < text.length(); ++i) {
    if (text[i] == 0x3099) text.setCharAt(i, 0x309B);
    if (text[i] == 0x309A) text.setCharAt(i, 0x309C);
  }
}

bool TryConvert(std::string_view sjis, Width width, std::string& converted) {
  const std::u16string source = SjisToUtf16(sjis);
  std::u16string widened = source;
  icu::UnicodeString text;
  std::u16string_view result = widened;
  if (width == Width::Half || !WidenSimply(widened)) {
    text = icu::UnicodeString(source.data(), static_cast<int32_t>(source.size()));
    WidthTransliterator(width).transliterate(text);
    if (width == Width::Full) UseSpacingSoundMarks(text);
    result = std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length()));
  }
  const Cp932Encoding encoding = Utf16ToSjis(result);
  if (!encoding) return false;
  converted = encoding.text()->bytes();
  return true;
}

bool IsHalfWidthSoundMark(std::string_view character) { return character == "\xDE" || character == "\xDF"; }

std::string Convert(std::string_view sjis, Width width) {
  std::string converted;
  if (TryConvert(sjis, width, converted)) return converted;
  // Something in the text cannot be converted: convert character by character (a half-width
  // kana with its sound mark counts as one) and keep each one that fails as it was.
  converted.clear();
  const std::vector<std::string_view> chars = SjisChars(sjis);
  for (std::size_t i = 0; i < chars.size();) {
    std::size_t end = i + 1;
    while (end < chars.size() && IsHalfWidthSoundMark(chars[end])) ++end;
    const std::string_view piece(
        chars[i].data(), static_cast<std::size_t>(chars[end - 1].data() + chars[end - 1].size() - chars[i].data()));
    std::string pieceConverted;
    converted += TryConvert(piece, width, pieceConverted) ? pieceConverted : std::string(piece);
    i = end;
  }
  return converted;
}

}  // namespace

Cp932Text ToFullWidth(const Cp932Text& sjis) { return Cp932Text(Convert(sjis.view(), Width::Full)); }

Cp932Text ToHalfWidth(const Cp932Text& sjis) { return Cp932Text(Convert(sjis.view(), Width::Half)); }
