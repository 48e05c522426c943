// Character-wise scanning of code page 932 (Shift-JIS) byte strings.
#include "common/ShiftJis.h"

// Lead bytes are 0x81–0x9F and 0xE0–0xFC; the gap between them holds the single-byte half-width
// katakana.
bool IsSjisLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

bool IsSjisTrailByte(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

std::size_t SjisCharLength(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return 0;
  // A lead byte in the last position, or one followed by a non-trail byte, counts as a single
  // byte, so malformed or cut text is still scanned to its end without reading past it.
  if (offset + 1 < text.size() && IsSjisLeadByte(static_cast<unsigned char>(text[offset])) &&
      IsSjisTrailByte(static_cast<unsigned char>(text[offset + 1])))
    return 2;
  return 1;
}

bool IsSjisDoubleByte(std::string_view character) { return SjisCharLength(character, 0) == 2; }

std::vector<std::string_view> SjisChars(std::string_view text) {
  std::vector<std::string_view> chars;
  // The byte count is the most characters there can be, so pushing never reallocates.
  chars.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t length = SjisCharLength(text, offset);
    chars.push_back(text.substr(offset, length));
    offset += length;
  }
  return chars;
}

std::size_t SjisCharCount(std::string_view text) {
  std::size_t count = 0;
  // Each step moves one or two bytes, since SjisCharLength is never 0 inside the text.
  for (std::size_t offset = 0; offset < text.size(); offset += SjisCharLength(text, offset)) ++count;
  return count;
}

std::string_view SjisFirstChar(std::string_view text) { return text.substr(0, SjisCharLength(text, 0)); }
