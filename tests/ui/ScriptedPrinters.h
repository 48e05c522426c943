// Printers for the window tests: named queues whose devices record the pages they are given.
#pragma once

#include "FakePrinterDevice.h"
#include "print/PrinterService.h"

#include <QHash>
#include <QList>

class ScriptedPrinters : public PrinterService {
 public:
  // The printers of Names, each as Details describes it, or idle under its queue name.
  QList<InstalledPrinter> printers() override;
  QString defaultPrinter() override { return Default; }
  // A recording device with the values of a 600 dpi A4 printer; refused when the script says so.
  std::unique_ptr<PrinterDevice> openPrinter(const QString& name, QSizeF paperSize, QString& error) override;
  QString setupPrinter(QWidget* parent, const QString& name) override;

  QStringList Names;
  QHash<QString, InstalledPrinter> Details;
  QString Default;
  // The printer the system dialog ends on; empty cancels it.
  QString SetupChoice;
  // The next device refuses to end its document, as a queue that rejects the job.
  bool RefuseJob = false;
  // The job the print service makes of a document; none, as a device without a service, by default.
  QueuedJob Job;
  // Every printer opened, with the log of its device once the job is over.
  QStringList Opened;
  QList<QStringList> JobLogs;
  QList<QList<QRectF>> JobImages;

 private:
  class Recorder;
};
