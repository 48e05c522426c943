// Only one instance of the program runs at a time.
#pragma once

#include <QLockFile>
#include <QString>

// Holds a lock file named after the instance's name in the user's runtime folder for as long as it
// lives. A lock left by an instance that crashed is taken over, so it never blocks the next start.
class SingleInstance {
 public:
  // folder: where the lock lives; empty for the user's runtime folder.
  explicit SingleInstance(const QString& name, const QString& folder = QString());
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this is the only running instance; false when another one holds the lock, or when
  // the lock could not be made at all (lockFailed tells which).
  bool isFirst() const { return m_first; }
  // True when no lock could be made (the runtime folder full or read-only): it is not known
  // whether another instance runs.
  bool lockFailed() const { return m_lockFailed; }
  QString lockPath() const { return m_path; }

 private:
  QString m_path;
  QLockFile m_lock;
  bool m_first = false;
  bool m_lockFailed = false;
};
