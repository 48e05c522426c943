// The printers of the system's print service.
#include "print/SystemPrinters.h"

#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

// IPP printer-state values.
constexpr int IppPrinterProcessing = 4;
constexpr int IppPrinterStopped = 5;

// cupsGetOption gives null for an option the destination lacks, which reads here as an empty
// string.
QString Option(const cups_dest_t& destination, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, destination.num_options, destination.options));
}

}  // namespace

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QList<InstalledPrinter> InstalledPrinters() {
  cups_dest_t* destinations = nullptr;
  // The destinations array is the caller's to free; it is released only after every name and
  // option has been copied into QStrings, and a count of 0 or less skips the loop.
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
  QList<InstalledPrinter> printers;
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& destination = destinations[i];
    // An instance is a set of options on a queue the list already holds.
    if (destination.instance != nullptr) continue;
    InstalledPrinter printer;
    printer.Name = QString::fromUtf8(destination.name);
    printer.Description = Option(destination, "printer-info").trimmed();
    // A missing or unreadable state reads as 0, so it and every value but the two named ones count
    // as idle.
    const int state = Option(destination, "printer-state").toInt();
    printer.State = state == IppPrinterStopped      ? PrinterState::Stopped
                    : state == IppPrinterProcessing ? PrinterState::Printing
                                                    : PrinterState::Idle;
    // Only the literal "false" marks a queue as refusing jobs; a missing option counts as
    // accepting.
    printer.AcceptingJobs = Option(destination, "printer-is-accepting-jobs") != u"false";
    printers.append(printer);
  }
  cupsFreeDests(count, destinations);
  return printers;
}

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }
