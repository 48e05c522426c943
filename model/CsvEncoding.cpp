// Telling which encoding a CSV file's bytes are in.
#include "model/CsvEncoding.h"

#include "common/ShiftJis.h"
#include "common/ShiftJisCodec.h"

#include <unicode/ucsdet.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The detector looks at no more than its first 8,000 bytes; the readings are weighed on as much.
constexpr std::size_t SampleBytes = 8000;
// Shift-JIS is checked in pieces of this size, so that no copy of a large file is made to check it.
constexpr std::size_t SjisCheckBytes = 1 << 16;

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsWellFormedUtf8(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  // Preflighting only: ICU checks every sequence as Unicode defines it and writes nothing.
  u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
  return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

// Every character one that code page 932 defines; the converter gives U+FFFD for any other, since
// the code page has no U+FFFD of its own.
bool IsWellFormedSjis(std::string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    // A piece never ends between the two bytes of a character.
    std::size_t end = start;
    while (end < text.size() && end - start < SjisCheckBytes) end += SjisCharLength(text, end);
    const std::u16string piece = SjisToUtf16(text.substr(start, end - start));
    if (std::find(piece.begin(), piece.end(), u'\uFFFD') != piece.end()) return false;
    start = end;
  }
  return true;
}

bool IsJapanese(UChar32 c) {
  if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(c, &status);
  return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA;
}

// A letter or mark of another script: what a wrong reading makes of Japanese bytes (ж, α, ŵ).
bool IsForeign(UChar32 c) {
  const auto category = static_cast<UCharCategory>(u_charType(c));
  const bool letterOrMark = category >= U_UPPERCASE_LETTER && category <= U_COMBINING_SPACING_MARK;
  return c >= 0x80 && letterOrMark && !IsJapanese(c);
}

// The share of a reading's characters that are Japanese among those that are Japanese or foreign;
// symbols, digits and ASCII count for neither.
double JapaneseShare(std::u16string_view text) {
  std::size_t japanese = 0;
  std::size_t foreign = 0;
  for (std::size_t i = 0; i < text.size();) {
    UChar32 c;
    U16_NEXT(text.data(), i, text.size(), c);
    if (IsJapanese(c)) ++japanese;
    else if (IsForeign(c)) ++foreign;
  }
  return japanese + foreign == 0 ? 1.0 : static_cast<double>(japanese) / static_cast<double>(japanese + foreign);
}

std::u16string Utf8Reading(std::string_view sample) {
  std::u16string text(sample.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length, sample.data(),
                       static_cast<int32_t>(sample.size()), 0xFFFD, nullptr, &status);
  text.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
  return text;
}

struct DetectorCloser {
  void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

// ICU's confidence (0 to 100) in each of the two readings.
void DetectorConfidence(std::string_view sample, int& utf8, int& sjis) {
  utf8 = 0;
  sjis = 0;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
  ucsdet_setText(detector.get(), sample.data(), static_cast<int32_t>(sample.size()), &status);
  int32_t count = 0;
  const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
  for (int32_t i = 0; U_SUCCESS(status) && i < count; ++i) {
    const std::string_view name = ucsdet_getName(matches[i], &status);
    const int confidence = ucsdet_getConfidence(matches[i], &status);
    if (name == "UTF-8") utf8 = std::max(utf8, confidence);
    if (name == "Shift_JIS") sjis = std::max(sjis, confidence);
  }
}

// The first bytes of text, ending at the end of a UTF-8 character: a character cut short would
// count against the UTF-8 reading.
std::string_view Sample(std::string_view text) {
  std::size_t end = std::min(text.size(), SampleBytes);
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

CsvEncoding WeighReadings(std::string_view text) {
  const std::string_view sample = Sample(text);
  int utf8Confidence = 0;
  int sjisConfidence = 0;
  DetectorConfidence(sample, utf8Confidence, sjisConfidence);
  const double utf8 = utf8Confidence * JapaneseShare(Utf8Reading(sample));
  const double sjis = sjisConfidence * JapaneseShare(SjisToUtf16(sample));
  return utf8 > sjis ? CsvEncoding::Utf8 : CsvEncoding::ShiftJis;
}

}  // namespace

CsvEncoding DetectCsvEncoding(std::string_view fileBytes) {
  if (fileBytes.starts_with("\xEF\xBB\xBF")) return CsvEncoding::Utf8WithMark;
  if (fileBytes.starts_with("\xFF\xFE")) return CsvEncoding::Utf16Le;
  if (fileBytes.starts_with("\xFE\xFF")) return CsvEncoding::Utf16Be;

  const std::string_view text = fileBytes.substr(0, fileBytes.find('\0'));
  // ASCII reads alike in both.
  if (IsAscii(text)) return CsvEncoding::ShiftJis;
  const bool utf8 = IsWellFormedUtf8(text);
  const bool sjis = IsWellFormedSjis(text);
  if (utf8 && sjis) return WeighReadings(text);
  return utf8 ? CsvEncoding::Utf8 : CsvEncoding::ShiftJis;
}
