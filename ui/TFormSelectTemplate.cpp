// The dialog that makes a sheet from a template.
#include "ui/TFormSelectTemplate.h"

TFormSelectTemplate::TFormSelectTemplate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormSelectTemplate"));
  setWindowTitle(QStringLiteral("テンプレート選択"));
  setModal(true);
}
