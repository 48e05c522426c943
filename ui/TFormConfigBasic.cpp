// The dialog of the basic settings.
#include "ui/TFormConfigBasic.h"

#include "ui/TFormMain.h"

TFormConfigBasic::TFormConfigBasic(TFormMain& mainWindow) : QDialog(&mainWindow), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("TFormConfigBasic"));
  setWindowTitle(QStringLiteral("基本設定"));
  setModal(true);
}
