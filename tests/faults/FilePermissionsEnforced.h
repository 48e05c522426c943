// Holds a root test process to the file permissions, so a read-only folder is read-only for it too.
#pragma once

#include <linux/capability.h>

// While it lives the calling thread does without the capabilities that let root read and write
// past permissions; for anyone else it changes nothing.
class FilePermissionsEnforced {
 public:
  FilePermissionsEnforced();
  ~FilePermissionsEnforced();
  FilePermissionsEnforced(const FilePermissionsEnforced&) = delete;
  FilePermissionsEnforced& operator=(const FilePermissionsEnforced&) = delete;

 private:
  __user_cap_data_struct m_saved[2]{};
  bool m_active = false;
};
