// The printers of the system's print service.
#pragma once

#include <QString>
#include <QStringList>

// The installed printers in the system's order; empty when there are none or no print service.
QStringList InstalledPrinterNames();
// The system's default printer, or an empty string when there is none.
QString DefaultPrinterName();
