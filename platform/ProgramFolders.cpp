// Where the program keeps its data and finds the factory files it was delivered with.
#include "platform/ProgramFolders.h"

#include "platform/ShellFolders.h"

#include <QCoreApplication>
#include <QDir>

QString KelvaneDataFolder() { return CommonAppDataFolder() + QStringLiteral("Orvale/Kelvane/"); }

QString FactoryDataFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kelvane")) + u'/';
}
