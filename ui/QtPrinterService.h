// The system's printers, through the print service, with the system's print dialog.
#pragma once

#include "print/PrinterService.h"

class QtPrinterService : public PrinterService {
 public:
  QList<InstalledPrinter> printers() override;
  QString defaultPrinter() override;
  std::unique_ptr<PrinterDevice> openPrinter(const QString& name, QSizeF paperSize, QString& error) override;
  QString setupPrinter(QWidget* parent, const QString& name) override;
};
