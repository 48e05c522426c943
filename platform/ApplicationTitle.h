// The application title: the caption of every window and message box, and the print job's name.
#pragma once

#include <QString>

inline QString ApplicationTitle() { return QStringLiteral("ケルヴァン"); }
