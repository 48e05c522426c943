// What the desktop program answers on the command line without starting: its usage and its version.
#pragma once

#include <optional>

// For --help (-h) or --version (-v) among the arguments, prints the usage (in Japanese under a
// Japanese locale) or the version on stdout and gives the exit status 0; otherwise gives nothing
// and the program starts. It runs before any application object exists, so it needs no display
// and takes no lock. Qt's own options (-platform, -style, -reverse) and the document are left
// for the application.
std::optional<int> AnswerInformationRequest(int argc, char** argv);
