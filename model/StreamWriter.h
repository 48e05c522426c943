// Writes the little-endian values of the program's files into a memory buffer.
#pragma once

#include "common/Cp932Text.h"

#include <cstdint>
#include <string>
#include <string_view>

// Files are composed in memory and written in one piece, so a failed save never leaves half a file.
class StreamWriter {
 public:
  void WriteByte(std::uint8_t value);
  void WriteBool(bool value);
  void WriteInt32(std::int32_t value);
  void WriteUInt32(std::uint32_t value);
  void WriteDouble(double value);
  // A signed 32-bit byte count, then the bytes; an empty text is the count 0 alone. A text too
  // long for the count fails the writer.
  void WriteString(std::string_view text);
  void WriteString(const Cp932Text& text) { WriteString(text.view()); }
  void WriteBytes(std::string_view bytes);
  // The header string and the version 100 that open every file the program writes.
  void WriteFileHeader(std::string_view header);

  const std::string& Buffer() const { return m_buffer; }
  std::string TakeBuffer() { return std::move(m_buffer); }
  bool Failed() const { return m_failed; }

 private:
  std::string m_buffer;
  bool m_failed = false;
};
