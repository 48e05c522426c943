// Qt's own texts (dialog buttons, the file, colour and print dialogs) in the user's language.
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslation(QTranslator& translator, const QLocale& locale) {
  // qtbase holds the texts of Core, Gui, Widgets and PrintSupport, all the program shows of Qt's.
  if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&translator);
}
