// Writes the little-endian values of the program's files into a memory buffer.
#include "model/StreamWriter.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t FileVersion = 100;

// memcpy takes the value's bytes in host order. The static_assert makes sure that order is
// little-endian, so the bytes are already in file order. Doubles go out as their eight bytes the
// same way.
template <typename T>
void AppendLittleEndian(std::string& buffer, T value) {
  static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  buffer.append(bytes, sizeof(T));
}

}  // namespace

void StreamWriter::WriteByte(std::uint8_t value) { m_buffer.push_back(static_cast<char>(value)); }

// true is stored as the byte 1 and false as 0, one byte each.
void StreamWriter::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void StreamWriter::WriteInt32(std::int32_t value) { AppendLittleEndian(m_buffer, value); }

void StreamWriter::WriteUInt32(std::uint32_t value) { AppendLittleEndian(m_buffer, value); }

void StreamWriter::WriteDouble(double value) { AppendLittleEndian(m_buffer, value); }

void StreamWriter::WriteString(std::string_view text) {
  // A length above 2147483647 does not fit the signed count. The writer is then marked failed and
  // nothing is appended, so no count is left without its text.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    m_failed = true;
    return;
  }
  WriteInt32(static_cast<std::int32_t>(text.size()));
  WriteBytes(text);
}

void StreamWriter::WriteBytes(std::string_view bytes) { m_buffer.append(bytes); }

void StreamWriter::WriteFileHeader(std::string_view header) {
  WriteString(header);
  WriteInt32(FileVersion);
}
