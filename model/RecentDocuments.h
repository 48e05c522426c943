// The documents opened or saved last, kept in a small list file of their own in the data folder.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include <cstddef>
#include <vector>

// The newest first, at most MaxCount, each path once. The file is text, one path (the file system's
// bytes, UTF-8 on a UTF-8 system) per line; nothing else of the program's files changes for it.
class RecentDocuments {
 public:
  static constexpr std::size_t MaxCount = 8;

  explicit RecentDocuments(LocalPath listPath);

  // Reads the list file; a missing, damaged or oversized file gives an empty or shortened list.
  void Load();
  const std::vector<LocalPath>& Paths() const { return m_paths; }
  // Puts path first and writes the list; false, with error saying why, when it could not be written.
  // A path that cannot be kept on one line is not recorded.
  bool Add(const LocalPath& path, Utf8Text& error);
  // Drops the documents that no longer exist and writes the list when that changed it.
  bool DropMissing(Utf8Text& error);

 private:
  bool Save(Utf8Text& error) const;

  LocalPath m_listPath;
  std::vector<LocalPath> m_paths;
};
