// The one crossing between QString file names and the core's local paths.
#include "platform/LocalPathQString.h"

#include <QByteArray>
#include <QFile>

LocalPath QStringToLocalPath(const QString& path) { return LocalPath(QFile::encodeName(path).toStdString()); }

QString LocalPathToQString(const LocalPath& path) {
  return QFile::decodeName(QByteArray(path.bytes().data(), static_cast<qsizetype>(path.bytes().size())));
}
