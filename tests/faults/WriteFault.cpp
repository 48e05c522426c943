// A failing disk for the files of one folder: the write calls of the process are interposed.
#include "WriteFault.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Names of the environment variables through which a preloaded child reads its plan; environment()
// writes the same names, so the two must stay in step.
constexpr const char* FolderVariable = "KELVANE_WRITE_FAULT_FOLDER";
constexpr const char* AtVariable = "KELVANE_WRITE_FAULT_AT";
constexpr const char* KindVariable = "KELVANE_WRITE_FAULT_KIND";
constexpr const char* LogVariable = "KELVANE_WRITE_FAULT_LOG";

// One fault plan shared by every interposed call: count tallies operations on matching files,
// fired records that the at-th one struck, and diskFull turns every later write into ENOSPC.
struct Plan {
  std::string folder;
  std::string log;
  long at = 0;
  WriteFault::Kind kind = WriteFault::Kind::NoSpace;
  long count = 0;
  bool fired = false;
  bool diskFull = false;  // after a short write
};

// Built on first use, so an interposed call made before other statics are ready still finds a
// working lock.
std::mutex& planLock() {
  static std::mutex lock;
  return lock;
}

Plan& plan() {
  // Read from the environment once, on first use, which is how a preloaded child picks up the plan
  // its parent described; a missing at variable leaves at at 0, which keeps the fault off.
  static Plan current = [] {
    Plan fromEnvironment;
    if (const char* folder = std::getenv(FolderVariable)) fromEnvironment.folder = folder;
    if (const char* at = std::getenv(AtVariable)) fromEnvironment.at = std::atol(at);
    if (const char* kind = std::getenv(KindVariable))
      fromEnvironment.kind = static_cast<WriteFault::Kind>(std::atoi(kind));
    if (const char* log = std::getenv(LogVariable)) fromEnvironment.log = log;
    return fromEnvironment;
  }();
  return current;
}

// Finds the next definition of name after this library, the system's own, so each interposed
// function can forward to it without calling itself.
template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether fd is a regular file under the planned folder.
bool planned(int fd, const Plan& current) {
  // An empty folder, or an at of zero or less, means no fault is planned and nothing is counted.
  if (current.folder.empty() || current.at <= 0) return false;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // /proc/self/fd/N links to the file's path, which is then matched by prefix against folder.
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  // One byte is kept back for the terminator, which readlink does not write.
  const ssize_t length = ::readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  return std::strncmp(target, current.folder.c_str(), current.folder.size()) == 0;
}

// Appends a line to the log so a parent can learn that the fault struck in a child, where its own
// fired flag cannot see it.
void noteFired(Plan& current) {
  current.fired = true;
  if (current.log.empty()) return;
  const int log = ::open(current.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log < 0) return;
  // The system's own calls: this runs under the plan's lock, which the interposed ones take again.
  static const auto realWrite = next<ssize_t (*)(int, const void*, size_t)>("write");
  static const auto realClose = next<int (*)(int)>("close");
  realWrite(log, "fired\n", 6);
  realClose(log);
}

// What the operation on fd does: 0 to go ahead, an errno value to fail, or -1 for a short write.
int decide(int fd, bool isWrite) {
  // One lock guards both the count and diskFull, so concurrent writers each get a distinct number
  // and only one of them can hit at.
  std::lock_guard<std::mutex> guard(planLock());
  Plan& current = plan();
  if (!planned(fd, current)) return 0;
  // After a short write, every later write fails with ENOSPC while flushes and closes go ahead,
  // and none of them is counted any more.
  if (current.diskFull) return isWrite ? ENOSPC : 0;
  // Counting starts at 1: with at = 3 the third operation on a matching file fails and every other
  // one passes.
  if (++current.count != current.at) return 0;
  noteFired(current);
  switch (current.kind) {
    case WriteFault::Kind::InputOutput:
      return EIO;
    case WriteFault::Kind::TooLarge:
      return EFBIG;
    case WriteFault::Kind::ShortWrite:
      current.diskFull = true;
      // The short write itself goes through halved; a flush or close that lands on the at-th slot
      // fails with ENOSPC instead.
      return isWrite ? -1 : ENOSPC;
    case WriteFault::Kind::NoSpace:
      break;
  }
  return ENOSPC;
}

// Half the request, rounded down: 7 bytes become 3, while a one-byte write stays whole.
ssize_t shortened(size_t count) { return static_cast<ssize_t>(count > 1 ? count / 2 : count); }

}  // namespace

extern "C" {

// An errno outcome fails the call before any byte is written; -1 forwards a halved count, so the
// caller sees fewer bytes than it asked for.
ssize_t write(int fd, const void* data, size_t count) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  const int outcome = decide(fd, true);
  if (outcome > 0) {
    errno = outcome;
    return -1;
  }
  return real(fd, data, outcome < 0 ? static_cast<size_t>(shortened(count)) : count);
}

ssize_t pwrite64(int fd, const void* data, size_t count, off64_t offset) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  const int outcome = decide(fd, true);
  if (outcome > 0) {
    errno = outcome;
    return -1;
  }
  return real(fd, data, outcome < 0 ? static_cast<size_t>(shortened(count)) : count, offset);
}

// Forwards to pwrite64, so both names are decided and counted on one path.
ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) { return pwrite64(fd, data, count, offset); }

ssize_t writev(int fd, const struct iovec* vector, int parts) {
  static const auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
  const int outcome = decide(fd, true);
  if (outcome > 0) {
    errno = outcome;
    return -1;
  }
  // A short gather write becomes a plain write of half the first buffer, whatever the later
  // buffers hold.
  if (outcome < 0 && parts > 0) {
    static const auto realWrite = next<ssize_t (*)(int, const void*, size_t)>("write");
    return realWrite(fd, vector[0].iov_base, static_cast<size_t>(shortened(vector[0].iov_len)));
  }
  return real(fd, vector, parts);
}

int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  const int outcome = decide(fd, false);
  if (outcome > 0) {
    errno = outcome;
    return -1;
  }
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = next<int (*)(int)>("fdatasync");
  const int outcome = decide(fd, false);
  if (outcome > 0) {
    errno = outcome;
    return -1;
  }
  return real(fd);
}

int close(int fd) {
  static const auto real = next<int (*)(int)>("close");
  // Decided before the real close, because once the descriptor is released fstat can no longer see
  // its file.
  const int outcome = decide(fd, false);
  // The descriptor is released whatever close reports, as the system does.
  const int result = real(fd);
  if (outcome > 0) {
    errno = outcome;
    return -1;
  }
  return result;
}

}  // extern "C"

// Clears the count, the flags and the log path before installing the new plan, so each fault
// counts from zero.
WriteFault::WriteFault(const std::string& folder, long at, Kind kind) {
  std::lock_guard<std::mutex> guard(planLock());
  Plan& current = plan();
  current = Plan{};
  current.folder = folder;
  current.at = at;
  current.kind = kind;
}

WriteFault::~WriteFault() {
  std::lock_guard<std::mutex> guard(planLock());
  // An empty folder makes every interposed call a plain forward again.
  plan() = Plan{};
}

bool WriteFault::fired() {
  std::lock_guard<std::mutex> guard(planLock());
  return plan().fired;
}

// The library is named through a macro; the kind travels as its enum's integer, which plan() casts
// back.
std::vector<std::pair<std::string, std::string>> WriteFault::environment(const std::string& folder, long at, Kind kind,
                                                                         const std::string& logPath) {
  return {{"LD_PRELOAD", KELVANE_WRITE_FAULT_LIBRARY},
          {FolderVariable, folder},
          {AtVariable, std::to_string(at)},
          {KindVariable, std::to_string(static_cast<int>(kind))},
          {LogVariable, logPath}};
}
