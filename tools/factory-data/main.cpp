// main.cpp — kelvane-factory-data: writes the data files the program is delivered with into a folder.
#include "BackgroundArt.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
  // The tool runs during the build, where there may be no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: kelvane-factory-data OUTPUT-FOLDER\n");
    return 2;
  }
  BackgroundArt backgrounds;
  if (!backgrounds.write(arguments[1])) {
    std::fprintf(stderr, "kelvane-factory-data: %s\n", qPrintable(backgrounds.errorString()));
    return 1;
  }
  return 0;
}
