// The dialog that makes a sheet from a template.
#include "ui/TFormSelectTemplate.h"

#include "ui/TFormMain.h"

TFormSelectTemplate::TFormSelectTemplate(TFormMain& mainWindow) : QDialog(&mainWindow), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("TFormSelectTemplate"));
  setWindowTitle(QStringLiteral("テンプレート選択"));
  setModal(true);
}
