// The user's documents folder and the folder for the program's shared data.
#pragma once

#include <QString>

// Both paths end with "/".
QString MyDocumentsFolder();
// The data home (for example ~/.local/share/); the program's data lives below it in Orvale/Kelvane.
QString CommonAppDataFolder();
