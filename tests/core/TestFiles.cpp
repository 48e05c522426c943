// The bytes of the program's file formats, and a folder of its own for each file test.
#include "TestFiles.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// Copies the value's object representation, so the bytes come out in the host's byte order:
// Int32(1) gives 01 00 00 00 on a little-endian machine.
template <typename T>
std::string Raw(T value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

}  // namespace

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

std::string Int32(std::int32_t value) { return Raw(value); }

std::string Double(double value) { return Raw(value); }

// Str("ab") gives the four bytes of the count 2, then "ab".
std::string Str(std::string_view text) { return Int32(static_cast<std::int32_t>(text.size())) + std::string(text); }

std::string Utf16File(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  // The byte-order mark is written first, so big-endian files start FE FF and little-endian ones
  // FF FE.
  for (const char16_t unit : u"\uFEFF" + std::u16string(text)) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

void FolderTest::SetUp() {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / "kelvane-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable buffer; m_folder is
  // set only after it succeeds.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  m_folder = pattern;
}

void FolderTest::TearDown() { std::filesystem::remove_all(m_folder); }

LocalPath FolderTest::path(const std::string& name) const { return LocalPath((m_folder / name).string()); }

void FolderTest::writeFile(const LocalPath& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path.bytes()).parent_path());
  // Binary mode writes the bytes unchanged, and the temporary stream is closed at the end of the
  // statement.
  std::ofstream(path.bytes(), std::ios::binary) << bytes;
}

std::string FolderTest::readFile(const LocalPath& path) {
  std::ifstream file(path.bytes(), std::ios::binary);
  // A missing file reads as an empty string.
  return {std::istreambuf_iterator<char>(file), {}};
}

std::size_t FolderTest::filesInFolder() const {
  // Counts only the folder's direct entries, not those inside subfolders.
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_folder), {}));
}
