// The dialog of the basic settings.
#include "ui/TFormConfigBasic.h"

TFormConfigBasic::TFormConfigBasic(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormConfigBasic"));
  setWindowTitle(QStringLiteral("基本設定"));
  setModal(true);
}
