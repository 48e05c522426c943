// One code page 932 character as a number, a cheap key for caches of glyphs and advances.
#pragma once

#include <cstdint>
#include <string_view>

// character holds one or two bytes as the core scans them; lead bytes (0x81 and up) put a
// two-byte character above every single byte's value, so no two characters share a code.
inline std::uint16_t CharacterCode(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first;
  return static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(character[1]));
}
