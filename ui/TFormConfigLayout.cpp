// The dialog of the frame layout settings.
#include "ui/TFormConfigLayout.h"

TFormConfigLayout::TFormConfigLayout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormConfigLayout"));
  setWindowTitle(QStringLiteral("文字枠レイアウト設定"));
  setModal(true);
}
