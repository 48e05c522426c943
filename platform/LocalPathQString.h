// The one crossing between QString file names and the core's local paths.
#pragma once

#include "common/LocalPath.h"

#include <QString>

// The file system's bytes for a path as Qt names it, and back, in the encoding Qt uses for file
// names (QFile::encodeName and decodeName); neither can fail.
LocalPath QStringToLocalPath(const QString& path);
QString LocalPathToQString(const LocalPath& path);
