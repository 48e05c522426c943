// The user's documents folder and the folder for the program's shared data.
#include "platform/ShellFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Callers append names to the path, so it always ends with a delimiter; without a known location
// the home folder stands in.
QString FolderPath(QStandardPaths::StandardLocation location) {
  QString path = QStandardPaths::writableLocation(location);
  if (path.isEmpty()) path = QDir::homePath();
  if (!path.endsWith(u'/')) path += u'/';
  return path;
}

}  // namespace

QString MyDocumentsFolder() { return FolderPath(QStandardPaths::DocumentsLocation); }

QString CommonAppDataFolder() { return FolderPath(QStandardPaths::GenericDataLocation); }
