// Reads the little-endian values of the program's files from bytes in memory.
#pragma once

#include "common/Cp932Text.h"
#include "common/Utf8Text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Failure is sticky: after the first read that cannot be satisfied every further read fails too,
// and a failed read leaves its target unchanged. No count is trusted beyond the bytes left.
class StreamReader {
 public:
  // The reader only looks at data, which must outlive it; a temporary string would not.
  explicit StreamReader(std::string_view data) : m_data(data) {}
  explicit StreamReader(std::string&&) = delete;

  bool ReadByte(std::uint8_t& value);
  bool ReadBool(bool& value);
  bool ReadInt32(std::int32_t& value);
  bool ReadUInt32(std::uint32_t& value);
  bool ReadDouble(double& value);
  // A count of 0 or below yields the empty text and reads nothing more.
  bool ReadString(std::string& value);
  bool ReadString(Cp932Text& value);
  bool ReadBytes(std::size_t count, std::string& value);
  // Reads the header string and the version; neither is compared with what a writer puts there.
  bool ReadFileHeader();

  // Fails the stream unless count records of at least minimumRecordSize bytes each fit in the rest.
  bool CanHold(std::int64_t count, std::size_t minimumRecordSize);
  bool Fail(std::string reason);

  std::size_t Remaining() const { return m_data.size() - m_position; }
  bool AtEnd() const { return m_position == m_data.size(); }
  bool Failed() const { return m_failed; }
  // Why reading stopped, for a message to the user.
  const Utf8Text& Error() const { return m_error; }

 private:
  template <typename T>
  bool ReadFixed(T& value);

  std::string_view m_data;
  std::size_t m_position = 0;
  bool m_failed = false;
  Utf8Text m_error;
};
