// Reading a whole file and replacing a file without ever leaving it half written.
#include "model/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

std::string SystemReason() { return std::strerror(errno); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return m_fd; }
  // Closes now, so that a failing close (a full disk on some file systems) is seen.
  bool close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& data, std::string& error) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
    error = SystemReason();
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    error = "通常のファイルではありません";
    return false;
  }
  std::string contents;
  contents.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      error = SystemReason();
      return false;
    }
    contents.append(chunk, static_cast<std::size_t>(count));
  }
  data = std::move(contents);
  return true;
}

bool ReplaceFileContents(const std::string& path, std::string_view data, std::string& error) {
  std::string temporary = path + ".XXXXXX";
  FileDescriptor file(::mkstemp(temporary.data()));
  if (file.get() < 0) {
    error = SystemReason();
    return false;
  }
  auto fail = [&](int reason) {
    error = std::strerror(reason);
    ::unlink(temporary.c_str());
    return false;
  };
  // A replaced file keeps its permissions; a new one gets what the umask allows, as any new file.
  struct stat existing {};
  const mode_t umaskValue = ::umask(0);
  ::umask(umaskValue);
  const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~umaskValue);
  if (::fchmod(file.get(), mode) != 0 || !WriteAll(file.get(), data) || ::fsync(file.get()) != 0) {
    const int reason = errno;
    file.close();
    return fail(reason);
  }
  if (!file.close() || ::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
  // The rename itself becomes durable once the folder is flushed.
  FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return true;
}
