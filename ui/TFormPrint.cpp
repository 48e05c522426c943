// The print dialog with its preview.
#include "ui/TFormPrint.h"

#include "ui/TFormMain.h"

TFormPrint::TFormPrint(TFormMain& mainWindow) : QDialog(&mainWindow), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("TFormPrint"));
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setModal(true);
}
