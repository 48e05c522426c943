// The dialog that edits the templates.
#include "ui/TFormConfigTemplate.h"

#include "ui/TFormMain.h"

TFormConfigTemplate::TFormConfigTemplate(TFormMain& mainWindow) : QDialog(&mainWindow), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("TFormConfigTemplate"));
  setWindowTitle(QStringLiteral("テンプレート設定"));
  setModal(true);
}
