// The print dialog with its preview.
#include "ui/TFormPrint.h"

TFormPrint::TFormPrint(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormPrint"));
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setModal(true);
}
