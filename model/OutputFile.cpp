// A file that replaces its target only when all of it is on disk.
#include "model/OutputFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Temporary names are short, so that a target named up to the longest name the folder allows can
// still be written, and carry the writer's process id, so that a stale one can be told from one
// another running program is writing.
constexpr std::string_view TemporaryPrefix = ".kelvane-";
constexpr int MaxLinkHops = 40;  // as the system's own limit on links in a path

std::string SystemReason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that writing path changes: a symbolic link names it, relative to the link's folder.
bool FollowLinks(std::string path, std::string& target, std::string& error) {
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      target = std::move(path);
      return true;
    }
    std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
      error = SystemReason(length < 0 ? errno : ENAMETOOLONG);
      return false;
    }
    link.resize(static_cast<std::size_t>(length));
    path = link.starts_with('/') ? link : FolderOf(path) + '/' + link;
  }
  error = SystemReason(ELOOP);
  return false;
}

// The process id in one of our temporary names, or 0 for any other name.
pid_t WriterOf(std::string_view name) {
  if (!name.starts_with(TemporaryPrefix)) return 0;
  name.remove_prefix(TemporaryPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos) return 0;
  pid_t pid = 0;
  for (const char digit : name.substr(0, dash)) {
    if (digit < '0' || digit > '9' || pid > 10000000) return 0;
    pid = pid * 10 + (digit - '0');
  }
  return pid;
}

// Removes the temporary files of writers that no longer run: a save killed half-way leaves one.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t writer = WriterOf(entry->d_name);
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(entries), entry->d_name, 0);
  }
  ::closedir(entries);
}

}  // namespace

OutputFile::~OutputFile() { discard(); }

bool OutputFile::fail(const std::string& reason) {
  if (m_error.empty()) m_error = reason;
  discard();
  return false;
}

void OutputFile::discard() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
  m_temporary.clear();
}

bool OutputFile::Open(const LocalPath& path) {
  discard();
  m_error.clear();
  if (path.empty()) return fail(SystemReason(ENOENT));
  if (!FollowLinks(path.bytes(), m_target, m_error)) return fail(m_error);

  const mode_t umaskValue = ::umask(0);
  ::umask(umaskValue);
  m_mode = 0666 & ~umaskValue;
  struct stat existing {};
  if (::stat(m_target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return fail("通常のファイルではないため書き込めません");
    // Read-only is the owner's word, which holds even for the administrator who could ignore it.
    if ((existing.st_mode & 0222) == 0 || ::access(m_target.c_str(), W_OK) != 0)
      return fail("書き込みが禁止されたファイルです");
    m_mode = existing.st_mode & 07777;  // a replaced file keeps its permissions
  }

  const std::string folder = FolderOf(m_target);
  RemoveStaleTemporaries(folder);
  std::string temporary = folder + '/' + std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-XXXXXX";
  m_fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (m_fd < 0) return fail(SystemReason(errno));
  m_temporary = std::move(temporary);
  if (::fchmod(m_fd, m_mode) != 0) return fail(SystemReason(errno));
  return true;
}

bool OutputFile::Write(std::string_view data) {
  if (m_fd < 0) return fail(m_error.empty() ? SystemReason(EBADF) : m_error);
  while (!data.empty()) {
    const ssize_t written = ::write(m_fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(SystemReason(errno));
    }
    // A write that takes nothing would loop for ever; the disk is as good as full.
    if (written == 0) return fail(SystemReason(ENOSPC));
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool OutputFile::Commit() {
  if (m_fd < 0) return fail(m_error.empty() ? SystemReason(EBADF) : m_error);
  if (::fsync(m_fd) != 0) return fail(SystemReason(errno));
  const int fd = m_fd;
  m_fd = -1;
  // A failing close (a full disk on some file systems) means the data may not be there.
  if (::close(fd) != 0) return fail(SystemReason(errno));
  if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) return fail(SystemReason(errno));
  m_temporary.clear();
  // The rename itself becomes durable once the folder is flushed.
  const int folder = ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}
