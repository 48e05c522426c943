// The dialog that edits one frame's text and font.
#include "ui/TFormEditContent.h"

#include "ui/TFormMain.h"

TFormEditContent::TFormEditContent(TFormMain& mainWindow) : QDialog(&mainWindow), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("TFormEditContent"));
  setWindowTitle(QStringLiteral("編集"));
  setModal(true);
}
