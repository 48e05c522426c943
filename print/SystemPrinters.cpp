// The printers of the system's print service.
#include "print/SystemPrinters.h"

#include <QPrinterInfo>

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }
