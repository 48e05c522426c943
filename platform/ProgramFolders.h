// Where the program keeps its data and finds the factory files it was delivered with.
#pragma once

#include <QString>

#include <string>

// The data folder, CommonAppDataFolder() + "Orvale/Kelvane/".
QString KelvaneDataFolder();

// The factory files: share/kelvane beside the program's bin folder, which is the build tree's copy
// when running from the build and the installed copy otherwise. Ends with "/".
QString FactoryDataFolder();

// A path as the file system's bytes, for the core's file operations.
std::string LocalPath(const QString& path);
