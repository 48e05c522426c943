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

SingleInstance::SingleInstance(const QString& name, const QString& folder) : m_lock(LockPath(name, folder)) {
  // QLockFile takes over a lock whose process no longer runs; a live holder is never timed out.
  m_lock.setStaleLockTime(0);
  m_first = m_lock.tryLock(0);
}
