// Recognising the encoding of a CSV file and bringing its text to code page 932.
#pragma once

#include "common/Cp932Text.h"
#include "common/Utf8Text.h"

#include <string_view>

// The text of a CSV file as code page 932, in the encoding DetectCsvEncoding finds:
// - Shift-JIS (and ASCII) stays as it is, up to its first zero byte;
// - UTF-8, its byte-order mark dropped, is converted up to its first zero byte;
// - UTF-16 with a byte-order mark, as spreadsheets save Unicode text, is converted up to its first
//   zero character, its tab-separated fields turned into comma-separated ones.
// Fails, with a reason naming the line (from 1, as an editor counts them) and the
// character, when the text holds a character code page 932 cannot hold, or when the text after
// a byte-order mark is not in the mark's encoding. Such text is never loaded half or with anything
// replaced.
[[nodiscard]] bool CsvFileTextToSjis(std::string_view fileBytes, Cp932Text& sjis, Utf8Text& error);
