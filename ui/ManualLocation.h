// Where the program's manual is.
#pragma once

#include <QUrl>

// The manual shipped with the program, as a local file address; empty when it is not there.
QUrl ManualLocation();
