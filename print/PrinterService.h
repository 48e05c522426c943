// The printers a window may print on, behind an interface so that tests can stand in for them.
#pragma once

#include "print/InstalledPrinter.h"
#include "print/PrinterDevice.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

class QWidget;

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // The installed printers in the system's order, read afresh at each call.
  virtual QList<InstalledPrinter> printers() = 0;
  // The system's default printer; empty when there is none.
  virtual QString defaultPrinter() = 0;
  // A device on the named printer for paper of paperSize mm; null when no such printer is
  // installed, never another printer in its place. error tells why it failed.
  virtual std::unique_ptr<PrinterDevice> openPrinter(const QString& name, QSizeF paperSize, QString& error) = 0;
  // The system's print dialog opened on the named printer; the printer chosen there, or an empty
  // string when the user cancelled.
  virtual QString setupPrinter(QWidget* parent, const QString& name) = 0;
};
