// A file that replaces its target only when all of it is on disk.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include <string>
#include <string_view>

// Writes beside its target under a short temporary name of its own, checks every write, the flush
// and the close, and renames the finished file over the target; until Commit succeeds the target
// stays as it was, and a file not committed is removed when the object goes. Only regular files
// are written: a link is written through to the file it names, and a device, a folder or a file
// made read-only is refused. Opening also removes the temporary files that an earlier, killed
// program left in the folder. Error() is for the user.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  [[nodiscard]] bool Open(const LocalPath& path);
  // A failed write stays failed: later writes and Commit do nothing and report false.
  [[nodiscard]] bool Write(std::string_view data);
  [[nodiscard]] bool Commit();

  Utf8Text Error() const { return Utf8Text(m_error); }
  // The file that is replaced: the given path with its links followed.
  LocalPath TargetPath() const { return LocalPath(m_target); }

 private:
  bool fail(const std::string& reason);
  void discard();

  std::string m_target;
  std::string m_temporary;
  std::string m_error;
  int m_fd = -1;
  unsigned m_mode = 0;
};
