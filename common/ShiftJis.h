// Character-wise scanning of code page 932 (Shift-JIS) byte strings.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A lead byte followed by a trail byte is one double-byte character; every other byte, valid or
// not, is a character of its own. 0x5C and 0x7C are valid trail bytes (表, ソ), so text is never
// searched byte by byte.
bool IsSjisLeadByte(unsigned char byte);
bool IsSjisTrailByte(unsigned char byte);

// Length in bytes (1 or 2) of the character starting at offset; 0 at or past the end.
std::size_t SjisCharLength(std::string_view text, std::size_t offset);

// True when the character is a double-byte (full-width) character.
bool IsSjisDoubleByte(std::string_view character);

std::vector<std::string_view> SjisChars(std::string_view text);
std::size_t SjisCharCount(std::string_view text);
std::string_view SjisFirstChar(std::string_view text);
