// The documents opened or saved last, kept in a small list file of their own in the data folder.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The newest first, at most MaxCount, each path once. The file is text, one path (the file system's
// bytes, UTF-8 on a UTF-8 system) per line; nothing else of the program's files changes for it.
class RecentDocuments {
 public:
  static constexpr std::size_t MaxCount = 8;

  explicit RecentDocuments(std::string listPath);

  // Reads the list file; a missing, damaged or oversized file gives an empty or shortened list.
  void Load();
  const std::vector<std::string>& Paths() const { return m_paths; }
  // Puts path first and writes the list; false, with error saying why, when it could not be written.
  // A path that cannot be kept on one line is not recorded.
  bool Add(const std::string& path, std::string& error);
  // Drops the documents that no longer exist and writes the list when that changed it.
  bool DropMissing(std::string& error);

 private:
  bool Save(std::string& error) const;

  std::string m_listPath;
  std::vector<std::string> m_paths;
};
