// Conversion between code page 932 (Shift-JIS) bytes and UTF-16 through ICU's windows-31j converter.
#pragma once

#include "common/Cp932Encoding.h"

#include <cstddef>
#include <string>
#include <string_view>

// Every character of SjisChars becomes exactly one UTF-16 unit; a byte or pair that code page 932
// does not define becomes one U+FFFD.
std::u16string SjisToUtf16(std::string_view sjis);

// Fails at the first character code page 932 cannot hold; nothing is replaced by "?".
Cp932Encoding Utf16ToSjis(std::u16string_view text);

// Text typed with input methods or exported by other programs on this platform carries a few
// characters in their JIS form (〜 U+301C, − U+2212, ‖, —, ¢, £, ¬, ¦, ¥); they become the code
// page's counterparts, as the same text on the original platform would have them.
std::u16string WithCodePage932Forms(std::u16string_view text);
