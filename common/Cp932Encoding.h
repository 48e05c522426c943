// The result of bringing Unicode text to code page 932, a conversion that can fail.
#pragma once

#include "common/Cp932Text.h"

#include <cstddef>
#include <optional>

// Either the text, or the first character code page 932 cannot hold and where it stood. The text
// is reached only through text(), which is null on failure, so no caller can take the bytes of a
// failed conversion for an empty or a "?"-filled text.
class [[nodiscard]] Cp932Encoding {
 public:
  static Cp932Encoding succeeded(Cp932Text text) { return Cp932Encoding(std::move(text)); }
  // failedOffset is the UTF-16 offset of the character failedCharacter in the converted text.
  static Cp932Encoding failed(std::size_t failedOffset, char32_t failedCharacter) {
    return Cp932Encoding(failedOffset, failedCharacter);
  }

  explicit operator bool() const { return m_text.has_value(); }
  const Cp932Text* text() const { return m_text ? &*m_text : nullptr; }
  // For moving a large text out rather than copying it.
  Cp932Text* text() { return m_text ? &*m_text : nullptr; }
  std::size_t failedOffset() const { return m_failedOffset; }
  char32_t failedCharacter() const { return m_failedCharacter; }

 private:
  explicit Cp932Encoding(Cp932Text text) : m_text(std::move(text)) {}
  Cp932Encoding(std::size_t failedOffset, char32_t failedCharacter)
      : m_failedOffset(failedOffset), m_failedCharacter(failedCharacter) {}

  std::optional<Cp932Text> m_text;
  std::size_t m_failedOffset = 0;
  char32_t m_failedCharacter = 0;
};
