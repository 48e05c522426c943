// Printers for the window tests: named queues whose devices record the pages they are given.
#include "ScriptedPrinters.h"

namespace {

// A4 landscape at 600 dpi with a printable area 1/12 inch in from the corner.
constexpr PrinterDeviceValues Landscape600{600, 600, 7016, 4961, 50, 50};

}  // namespace

// Hands its log to the service when the job is over and the device goes.
class ScriptedPrinters::Recorder : public FakePrinterDevice {
 public:
  explicit Recorder(ScriptedPrinters& service) : FakePrinterDevice(Landscape600), m_service(service) {}
  ~Recorder() override {
    m_service.JobLogs.append(log());
    m_service.JobImages.append(images());
  }

 private:
  ScriptedPrinters& m_service;
};

QList<InstalledPrinter> ScriptedPrinters::printers() {
  QList<InstalledPrinter> printers;
  for (const QString& name : Names) {
    InstalledPrinter printer = Details.value(name);
    printer.Name = name;
    printers.append(printer);
  }
  return printers;
}

std::unique_ptr<PrinterDevice> ScriptedPrinters::openPrinter(const QString& name, QSizeF, QString& error) {
  if (!Names.contains(name)) {
    error = QStringLiteral("プリンター「%1」が見つかりません").arg(name);
    return nullptr;
  }
  Opened.append(name);
  auto device = std::make_unique<Recorder>(*this);
  device->setName(name);
  if (RefuseJob) device->refuseEndDocument();
  device->setQueuedJob(Job);
  return device;
}

QString ScriptedPrinters::setupPrinter(QWidget*, const QString&) { return SetupChoice; }
