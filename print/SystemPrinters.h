// The printers of the system's print service.
#pragma once

#include "print/InstalledPrinter.h"

#include <QList>
#include <QString>
#include <QStringList>

// The installed printers in the system's order; empty when there are none or no print service.
QStringList InstalledPrinterNames();
// The installed printers with the names the user gave them and their states, in the service's order;
// empty when there are none or no print service answers.
QList<InstalledPrinter> InstalledPrinters();
// The system's default printer, or an empty string when there is none.
QString DefaultPrinterName();
