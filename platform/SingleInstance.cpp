// Only one instance of the program runs at a time.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString LockPath(const QString& name, const QString& folder) {
  QString where = folder;
  if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (where.isEmpty()) where = QDir::tempPath();
  QDir().mkpath(where);
  return QDir(where).filePath(name + QStringLiteral(".lock"));
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : m_path(LockPath(name, folder)), m_lock(m_path) {
  // QLockFile takes over a lock whose process no longer runs; a live holder is never timed out.
  m_lock.setStaleLockTime(0);
  m_first = m_lock.tryLock(0);
  if (m_first) return;
  // Another instance holds the lock only when the lock file names it; anything else in its place
  // (a folder, a file that cannot be read) means no lock could be made.
  qint64 holder = 0;
  QString host;
  QString application;
  m_lockFailed = m_lock.error() != QLockFile::LockFailedError || !m_lock.getLockInfo(&holder, &host, &application);
}
