// The dialog that edits one frame's text and font.
#include "ui/TFormEditContent.h"

TFormEditContent::TFormEditContent(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormEditContent"));
  setWindowTitle(QStringLiteral("編集"));
  setModal(true);
}
