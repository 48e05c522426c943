// The print dialog's list of printers, read afresh each time the user opens it.
#include "ui/PrinterList.h"

PrinterList::PrinterList(QWidget* parent) : QComboBox(parent) {}

void PrinterList::showPopup() {
  emit aboutToOpen();
  QComboBox::showPopup();
}
