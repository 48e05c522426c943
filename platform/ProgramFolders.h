// Where the program keeps its data and finds the factory files it was delivered with.
#pragma once

#include <QString>

// The data folder, CommonAppDataFolder() + "Orvale/Kelvane/".
QString KelvaneDataFolder();

// The factory files: share/kelvane beside the program's bin folder, which is the build tree's copy
// when running from the build and the installed copy otherwise. Ends with "/".
QString FactoryDataFolder();
