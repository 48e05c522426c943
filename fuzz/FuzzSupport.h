// What the file fuzz targets share: an in-memory scratch folder and checks that abort on failure.
#pragma once

#include "common/LocalPath.h"

#include <string>
#include <string_view>

// Aborts, which the fuzzer reports as a finding, when condition is false.
void Check(bool condition);

// The whole of a file that must be readable.
std::string Contents(const LocalPath& path);

// The readers take a path, so each input goes through a file. The folder is in memory when the
// system offers one: a save flushes to disk, which would otherwise dominate every run.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  LocalPath path(const char* name) const { return m_folder + name; }
  // Writes the fuzzer's input into the folder under name and returns its path.
  LocalPath write(const char* name, const unsigned char* data, std::size_t size) const;

 private:
  LocalPath m_folder;
};
