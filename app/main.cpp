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
#include "render/SheetLayout.h"
#include "render/SheetRenderer.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("Kelvane"));
  application.setApplicationDisplayName(ApplicationTitle());

  const DataFolder data(LocalPath(KelvaneDataFolder()));
  std::string error;
  if (!data.InstallFactoryFiles(LocalPath(FactoryDataFolder()), error))
    QMessageBox::warning(nullptr, ApplicationTitle(), QString::fromStdString(error));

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
