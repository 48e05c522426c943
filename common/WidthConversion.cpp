// Full-width and half-width forms of code page 932 text.
#include "common/WidthConversion.h"

#include "common/ShiftJis.h"
#include "common/ShiftJisCodec.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

enum class Width { Full, Half };

const icu::Transliterator& WidthTransliterator(Width width) {
  // Creating a transliterator compiles its rules; one per thread and direction is kept.
  auto create = [](const char* id) {
    UErrorCode error = U_ZERO_ERROR;
    return std::unique_ptr<icu::Transliterator>(icu::Transliterator::createInstance(id, UTRANS_FORWARD, error));
  };
  thread_local const std::unique_ptr<icu::Transliterator> toFull = create("Halfwidth-Fullwidth");
  thread_local const std::unique_ptr<icu::Transliterator> toHalf = create("Fullwidth-Halfwidth");
  return width == Width::Full ? *toFull : *toHalf;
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
  icu::UnicodeString text(source.data(), static_cast<int32_t>(source.size()));
  WidthTransliterator(width).transliterate(text);
  if (width == Width::Full) UseSpacingSoundMarks(text);
  const Cp932Encoding encoding = Utf16ToSjis(std::u16string_view(text.getBuffer(), text.length()));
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
