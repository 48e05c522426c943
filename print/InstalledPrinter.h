// A printer of the print service as the user set it up.
#pragma once

#include <QString>

enum class PrinterState { Idle, Printing, Stopped };

struct InstalledPrinter {
  QString Name;         // the queue jobs are sent to
  QString Description;  // the name the user gave the printer; empty when none was given
  PrinterState State = PrinterState::Idle;
  bool AcceptingJobs = true;
};
