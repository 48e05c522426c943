/*
 * Reads the calling thread's capability sets, clears three permission-override bits from the
 * effective set only, and installs that. The destructor puts the saved sets back only when the
 * install succeeded.
 */
#include "FilePermissionsEnforced.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kPermissionOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// The system calls work on the calling thread when the header names no process.
__user_cap_header_struct ThisThread() { return {_LINUX_CAPABILITY_VERSION_3, 0}; }

}  // namespace

FilePermissionsEnforced::FilePermissionsEnforced() {
  __user_cap_header_struct header = ThisThread();
  if (syscall(SYS_capget, &header, m_saved) != 0) return;
  __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
  // Each set spans two 32-bit words: capability n sits in word n / 32, at bit n % 32.
  for (const int capability : kPermissionOverrides) reduced[capability / 32].effective &= ~(1u << (capability % 32));
  header = ThisThread();
  m_active = syscall(SYS_capset, &header, reduced) == 0;
}

FilePermissionsEnforced::~FilePermissionsEnforced() {
  if (!m_active) return;
  __user_cap_header_struct header = ThisThread();
  syscall(SYS_capset, &header, m_saved);
}
