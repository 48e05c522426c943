// Reads the little-endian values of the program's files from bytes in memory.
#include "model/StreamReader.h"

#include <bit>
#include <cstring>

template <typename T>
bool StreamReader::ReadFixed(T& value) {
  // The bytes are copied as they are, which matches the little-endian files only on a
  // little-endian machine.
  static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");
  if (m_failed) return false;
  if (Remaining() < sizeof(T)) return Fail("ファイルが途中で終わっています");
  // memcpy reads values at any offset, however the bytes are aligned.
  std::memcpy(&value, m_data.data() + m_position, sizeof(T));
  m_position += sizeof(T);
  return true;
}

bool StreamReader::ReadByte(std::uint8_t& value) { return ReadFixed(value); }

bool StreamReader::ReadBool(bool& value) {
  std::uint8_t byte = 0;
  if (!ReadByte(byte)) return false;
  value = byte != 0;
  return true;
}

bool StreamReader::ReadInt32(std::int32_t& value) { return ReadFixed(value); }

bool StreamReader::ReadUInt32(std::uint32_t& value) { return ReadFixed(value); }

bool StreamReader::ReadDouble(double& value) { return ReadFixed(value); }

bool StreamReader::ReadString(std::string& value) {
  std::int32_t count = 0;
  if (!ReadInt32(count)) return false;
  // A negative count counts as empty, not as damage.
  if (count <= 0) {
    value.clear();
    return true;
  }
  return ReadBytes(static_cast<std::size_t>(count), value);
}

bool StreamReader::ReadString(Cp932Text& value) {
  std::string bytes;
  if (!ReadString(bytes)) return false;
  value = Cp932Text(std::move(bytes));
  return true;
}

bool StreamReader::ReadBytes(std::size_t count, std::string& value) {
  if (m_failed) return false;
  // Comparing with what is left, instead of adding count to the position, cannot overflow even for
  // a huge count.
  if (count > Remaining()) return Fail("ファイルが途中で終わっています");
  value.assign(m_data.substr(m_position, count));
  m_position += count;
  return true;
}

bool StreamReader::ReadFileHeader() {
  std::string header;
  std::int32_t version = 0;
  // Both values are read only to step past them.
  return ReadString(header) && ReadInt32(version);
}

bool StreamReader::CanHold(std::int64_t count, std::size_t minimumRecordSize) {
  if (m_failed) return false;
  // Dividing instead of multiplying avoids overflow: with 100 bytes left and records of at least 8
  // bytes, at most 12 fit, so a count of 13 fails. minimumRecordSize must not be 0, and a count of
  // 0 or below always passes.
  if (count > 0 && static_cast<std::uint64_t>(count) > Remaining() / minimumRecordSize)
    return Fail("ファイルが壊れています（件数がファイルの大きさを超えています）");
  return true;
}

bool StreamReader::Fail(std::string reason) {
  // Only the first reason is kept, because it is the one that explains why reading stopped.
  if (!m_failed) {
    m_failed = true;
    m_error = Utf8Text(std::move(reason));
  }
  return false;
}
