// A full disk for this process, as a test fault.
#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives this process may write no more than limit bytes to any file, as on a full disk;
// a write past it fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return m_active; }

 private:
  void (*m_oldHandler)(int);
  rlimit m_saved{};
  bool m_active = false;
};
