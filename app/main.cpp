// The desktop program: for now the start document of the data folder on a live preview.
#include "SheetPreview.h"

#include "model/DataFolder.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/ApplicationTitle.h"
#include "platform/Cp932Text.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/ProgramFolders.h"
#include "platform/QtTextMetrics.h"
#include "platform/ShellFolders.h"
#include "platform/SingleInstance.h"
#include "render/SheetLayout.h"
#include "render/SheetRenderer.h"
#include "ui/QtMessageBoxes.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("Kelvane"));
  application.setApplicationDisplayName(ApplicationTitle());

  const SingleInstance instance(QStringLiteral("OV_KELVANE"));
  if (!instance.isFirst()) {
    // Scripts see the refusal on stderr and in the exit status; a desktop user sees the box.
    const QString message = QStringLiteral("既に起動しています");
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(message));
    if (QGuiApplication::platformName() != u"offscreen")
      QtMessageBoxes().information(nullptr, ApplicationTitle(), message);
    return 1;
  }

  const DataFolder data(LocalPath(KelvaneDataFolder()));
  std::string error;
  if (!data.InstallFactoryFiles(LocalPath(FactoryDataFolder()), error))
    QtMessageBoxes().information(nullptr, ApplicationTitle(), QString::fromStdString(error));

  TThBasicConfig basicConfig(QStringToSjis(MyDocumentsFolder()).Bytes);
  TThPrintConfig printConfig;
  TThNoshiManager document;
  // Missing files leave the defaults, as on every first start.
  (void)basicConfig.LoadFromFile(data.BasicConfigPath());
  (void)printConfig.LoadFromFile(data.PrintConfigPath());
  if (!document.LoadFromFile(data.DefaultDocumentPath())) {
    document.PaperConfig.PaperName = "A4";
    document.PaperConfig.PaperWidth = 297;
    document.PaperConfig.PaperHeight = 210;
  }

  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  MetafilePainter painter(fonts);
  Metafile sheet;
  RenderSheet(document, sheet, metrics, false, basicConfig, printConfig, RenderMode::Preview);

  SheetPreview preview(painter);
  preview.setWindowTitle(ApplicationTitle());
  preview.setMinimumSize(950, 700);
  preview.setSheet(std::move(sheet));
  preview.show();
  return application.exec();
}
