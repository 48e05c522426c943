// Telling which encoding a CSV file's bytes are in.
#pragma once

#include <string_view>

enum class CsvEncoding {
  ShiftJis,      // also plain ASCII, and bytes that no encoding explains, read as they always were
  Utf8,
  Utf8WithMark,  // after the byte-order mark EF BB BF
  Utf16Le,       // after FF FE
  Utf16Be,       // after FE FF
};

// A byte-order mark decides. Without one the text up to the first zero byte is looked at: text
// well-formed in only one of UTF-8 and Shift-JIS is in that one; text well-formed in both is
// weighed by ICU's charset detector, each reading's confidence scaled by how much of it is Japanese
// (kana, kanji, Japanese punctuation) rather than letters of other scripts, since a CSV file here
// holds Japanese names; the tie goes to Shift-JIS. So half-width katakana ﾐｶ (D0 B6), which is also
// UTF-8 ж, is Shift-JIS, and UTF-8 あい, whose bytes Shift-JIS would read as kanji, is UTF-8.
CsvEncoding DetectCsvEncoding(std::string_view fileBytes);
