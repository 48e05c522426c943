// Where the program's manual is.
#include "ui/ManualLocation.h"

#include "platform/ProgramFolders.h"

#include <QFileInfo>

QUrl ManualLocation() {
  // Beside the factory files: share/kelvane/manual/ in the build tree and where it is installed.
  const QFileInfo manual(FactoryDataFolder() + QStringLiteral("manual/index.html"));
  return manual.exists() ? QUrl::fromLocalFile(manual.absoluteFilePath()) : QUrl();
}
