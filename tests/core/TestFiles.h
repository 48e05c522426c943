// The bytes of the program's file formats, and a folder of its own for each file test.
#pragma once

#include "common/Cp932Text.h"
#include "common/LocalPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

std::string Bytes(std::initializer_list<int> values);
std::string Int32(std::int32_t value);
std::string Double(double value);
// The string primitive: the 32-bit byte count, then the bytes.
std::string Str(std::string_view text);
inline std::string Str(const Cp932Text& text) { return Str(text.view()); }
// Unicode text as a file of UTF-16 with its byte-order mark, as spreadsheets save it.
std::string Utf16File(std::u16string_view text, bool bigEndian);

// A fixture with a fresh folder, removed with everything in it after the test.
class FolderTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  LocalPath path(const std::string& name) const;
  // Creates the file's missing parent folders first.
  static void writeFile(const LocalPath& path, const std::string& bytes);
  static std::string readFile(const LocalPath& path);
  std::size_t filesInFolder() const;

 private:
  std::filesystem::path m_folder;
};
