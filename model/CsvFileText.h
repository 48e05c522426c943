// Recognising the encoding of a CSV file and bringing its text to code page 932.
#pragma once

#include "common/Cp932Text.h"
#include "common/Utf8Text.h"

#include <string_view>

// The text of a CSV file, up to its first zero byte, as code page 932:
// - after a UTF-8 byte-order mark, which is dropped, the text is UTF-8;
// - without the mark, text that is well-formed UTF-8 and holds any byte above 7F is UTF-8.
//   Whether it would also pass as Shift-JIS is not asked: UTF-8 Japanese often does, byte for byte
//   (あい followed by CR LF, or 𠮷 through the user-defined area F040-F9FC), while Shift-JIS with
//   kana, punctuation or common kanji is never well-formed UTF-8;
// - anything else stays as it is: Shift-JIS, ASCII, or bytes no encoding explains, read as
//   Shift-JIS as they always were.
// Fails, with a reason naming the line (from 1, as an editor counts them) and the
// character, when UTF-8 text holds a character code page 932 cannot hold, or when the text after
// a byte-order mark is not UTF-8. Such text is never loaded half or with anything replaced.
[[nodiscard]] bool CsvFileTextToSjis(std::string_view fileBytes, Cp932Text& sjis, Utf8Text& error);
