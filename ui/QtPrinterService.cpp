// The system's printers, through the print service, with the system's print dialog.
#include "ui/QtPrinterService.h"

#include "print/CupsPrinterDevice.h"
#include "print/SystemPrinters.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

QList<InstalledPrinter> QtPrinterService::printers() { return InstalledPrinters(); }

QString QtPrinterService::defaultPrinter() { return DefaultPrinterName(); }

// On failure error takes the device's own message and the caller receives null; on success error
// is left as it was.
std::unique_ptr<PrinterDevice> QtPrinterService::openPrinter(const QString& name, QSizeF paperSize, QString& error) {
  auto printer = std::make_unique<CupsPrinterDevice>(name, paperSize);
  if (!printer->isValid()) {
    error = printer->errorString();
    return nullptr;
  }
  return printer;
}

// Opens the system print dialog on the named printer and returns only the name the user ended
// with, or an empty string when cancelled; no other dialog setting is kept.
QString QtPrinterService::setupPrinter(QWidget* parent, const QString& name) {
  QPrinter printer(QPrinterInfo::printerInfo(name));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return {};
  return printer.printerName();
}
