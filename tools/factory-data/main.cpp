// main.cpp — kelvane-factory-data: writes the data files the program is delivered with into a folder.
#include "BackgroundArt.h"
#include "FactoryDocument.h"
#include "FactoryTemplates.h"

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
  FactoryTemplates templates;
  FactoryDocument document;
  // The document takes its background from the images, so they are written first.
  const QString& folder = arguments[1];
  const QString error = !backgrounds.write(folder) ? backgrounds.errorString()
                        : !templates.write(folder) ? templates.errorString()
                        : !document.write(folder)  ? document.errorString()
                                                   : QString();
  if (!error.isEmpty()) {
    std::fprintf(stderr, "kelvane-factory-data: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
