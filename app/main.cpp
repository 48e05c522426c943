// The desktop program: one instance, the main window on the data folder, an optional document.
#include "FirstPaintProbe.h"
#include "GuardedApplication.h"
#include "InformationRequest.h"
#include "model/DataFolder.h"
#include "platform/ApplicationTitle.h"
#include "platform/LocalPathQString.h"
#include "platform/ProgramFolders.h"
#include "platform/QtTranslation.h"
#include "platform/ShellFolders.h"
#include "platform/SingleInstance.h"
#include "platform/Utf8QString.h"
#include "ui/NoshiSession.h"
#include "ui/QtColorDialogs.h"
#include "ui/QtFileDialogs.h"
#include "ui/QtMessageBoxes.h"
#include "ui/QtPrinterService.h"
#include "ui/TFormMain.h"

#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = AnswerInformationRequest(argc, argv)) return *status;
  GuardedApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("Kelvane"));
  application.setApplicationDisplayName(ApplicationTitle());
  // The standard dialogs and buttons speak the user's language; without a translation they stay English.
  QTranslator qtTexts;
  InstallQtTranslation(qtTexts, QLocale::system());
  QtMessageBoxes messages;
  application.setMessages(&messages);

  const SingleInstance instance(QStringLiteral("OV_KELVANE"));
  if (instance.lockFailed()) {
    // Not knowing whether another instance runs is no reason to refuse the user the program.
    const QString message = QStringLiteral(
                                "二重起動を確かめるためのファイル「%1」を作れませんでした。"
                                "このまま起動しますが、同時に二つ起動しないようご注意ください。")
                                .arg(instance.lockPath());
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(message));
    if (QGuiApplication::platformName() != u"offscreen") messages.information(nullptr, ApplicationTitle(), message);
  } else if (!instance.isFirst()) {
    // Scripts see the refusal on stderr and in the exit status; a desktop user sees the box.
    const QString message = QStringLiteral("既に起動しています");
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(message));
    if (QGuiApplication::platformName() != u"offscreen") messages.information(nullptr, ApplicationTitle(), message);
    return 1;
  }

  const QString dataFolder = KelvaneDataFolder();
  Utf8Text error;
  if (!DataFolder(QStringToLocalPath(dataFolder)).InstallFactoryFiles(QStringToLocalPath(FactoryDataFolder()), error))
    messages.information(nullptr, ApplicationTitle(), Utf8ToQString(error));

  QtFileDialogs files;
  QtColorDialogs colors;
  QtPrinterService printers;
  // The session outlives the window and its dialogs, which work on it.
  NoshiSession session(dataFolder, MyDocumentsFolder(), messages);
  TFormMain window(session, messages, files, colors, printers);
  window.createDialogs();
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.OpenStartupDocument(arguments.at(1));
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  if (qEnvironmentVariableIsSet("KELVANE_QUIT_AFTER_FIRST_PAINT"))
    new FirstPaintProbe(*window.findChild<QWidget*>(QStringLiteral("ImgPreview")));
  window.show();
  return application.exec();
}
