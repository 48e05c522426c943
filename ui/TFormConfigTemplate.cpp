// The dialog that edits the templates.
#include "ui/TFormConfigTemplate.h"

TFormConfigTemplate::TFormConfigTemplate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormConfigTemplate"));
  setWindowTitle(QStringLiteral("テンプレート設定"));
  setModal(true);
}
