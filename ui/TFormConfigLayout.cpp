// The dialog of the frame layout settings.
#include "ui/TFormConfigLayout.h"

#include "ui/TFormMain.h"

TFormConfigLayout::TFormConfigLayout(TFormMain& mainWindow) : QDialog(&mainWindow), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("TFormConfigLayout"));
  setWindowTitle(QStringLiteral("文字枠レイアウト設定"));
  setModal(true);
}
