/*
 * Lowers the soft file-size limit with SIGXFSZ ignored. The destructor restores the saved limit
 * and the earlier handler.
 */
#include "FileSizeLimit.h"

FileSizeLimit::FileSizeLimit(rlim_t limit) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
  if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0) return;
  rlimit small = m_saved;
  small.rlim_cur = limit;
  m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (m_active) setrlimit(RLIMIT_FSIZE, &m_saved);
  std::signal(SIGXFSZ, m_oldHandler);
}
