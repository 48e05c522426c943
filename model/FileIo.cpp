// Reading a whole file and replacing a file without ever leaving it half written.
#include "model/FileIo.h"

#include "model/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

// Reads errno, so it must be called right after the failing system call, before anything else can
// change errno.
Utf8Text SystemReason() { return Utf8Text(std::strerror(errno)); }

// Owns one descriptor and closes it on every return path. A negative value means the open failed,
// and nothing is closed then. Copying is deleted so that a descriptor is never closed twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

// Rounds up to whole mebibytes: 1 byte gives "1 MB", 1,048,577 bytes give "2 MB", and 0 gives "0
// MB".
std::string MegaBytes(std::uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

}  // namespace

// stat follows symbolic links and only regular files count. PathExists uses lstat instead, so a
// dangling link still exists there.
bool FileExists(const LocalPath& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool PathExists(const LocalPath& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// Equal device and inode numbers, so two paths or hard links to one file match.
bool SameFile(const LocalPath& first, const LocalPath& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool ReadWholeFile(const LocalPath& path, std::string& data, Utf8Text& error, std::uint64_t maxBytes) {
  // Opening a pipe for reading would wait for a writer; without blocking it opens at once and is refused.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
    error = SystemReason();
    return false;
  }
  // Directories, devices and pipes are refused here, after the non-blocking open has already
  // succeeded.
  if (!S_ISREG(status.st_mode)) {
    error = Utf8Text("通常のファイルではありません");
    return false;
  }
  // Checked against the size fstat reports, before any memory is reserved for it.
  if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    error = Utf8Text("ファイルが大きすぎます（" + MegaBytes(static_cast<std::uint64_t>(status.st_size)) +
                     "、この種類は " + MegaBytes(maxBytes) + " まで）");
    return false;
  }
  try {
    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    for (;;) {
      const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
      if (count == 0) break;
      if (count < 0) {
        // A read interrupted by a signal is simply retried.
        if (errno == EINTR) continue;
        error = SystemReason();
        return false;
      }
      // A file that grows while it is read is held to the same bound.
      if (contents.size() + static_cast<std::size_t>(count) > maxBytes) {
        error = Utf8Text("ファイルが大きすぎます（この種類は " + MegaBytes(maxBytes) + " まで）");
        return false;
      }
      contents.append(chunk, static_cast<std::size_t>(count));
    }
    // data is only replaced on success. Every failure leaves the caller's string as it was.
    data = std::move(contents);
    return true;
  } catch (const std::bad_alloc&) {
    error = Utf8Text("メモリが足りないため読み込めません");
    return false;
  }
}

bool ReplaceFileContents(const LocalPath& path, std::string_view data, Utf8Text& error) {
  OutputFile file;
  // Open, Write and Commit run in that order and stop at the first failure. The reason is then
  // taken from the OutputFile.
  if (!file.Open(path) || !file.Write(data) || !file.Commit()) {
    error = file.Error();
    return false;
  }
  return true;
}
