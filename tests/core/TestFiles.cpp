// The bytes of the program's file formats, and a folder of its own for each file test.
#include "TestFiles.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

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

std::string Str(std::string_view text) { return Int32(static_cast<std::int32_t>(text.size())) + std::string(text); }

void FolderTest::SetUp() {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / "kelvane-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  m_folder = pattern;
}

void FolderTest::TearDown() { std::filesystem::remove_all(m_folder); }

LocalPath FolderTest::path(const std::string& name) const { return LocalPath((m_folder / name).string()); }

void FolderTest::writeFile(const LocalPath& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path.bytes()).parent_path());
  std::ofstream(path.bytes(), std::ios::binary) << bytes;
}

std::string FolderTest::readFile(const LocalPath& path) {
  std::ifstream file(path.bytes(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::size_t FolderTest::filesInFolder() const {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_folder), {}));
}
