// A printer of the system's print service.
#pragma once

#include "print/PdfSheetDevice.h"

#include <QSizeF>
#include <QString>

#include <memory>

class CupsJobStream;

// Prints a document as one job on a named queue of the print service: the PDF of the sheets, sent
// to the service while it is written, with the copy count and the job title. The document counts
// as printed only when the service accepted all of it; any failure cancels the job.
class CupsPrinterDevice : public PdfSheetDevice {
 public:
  // paperSize in mm, either way round; A4 when it cannot be paper. A name the service does not
  // know gives a device that is not valid and never prints, never another printer in its place.
  CupsPrinterDevice(QString printerName, QSizeF paperSize);
  ~CupsPrinterDevice() override;

  bool isValid() const { return m_valid; }
  QString name() const override { return m_printerName; }
  QueuedJob queuedJob() const override { return m_job; }

 protected:
  QIODevice* openOutput() override;
  [[nodiscard]] bool completeOutput() override;
  void abandonOutput() override;

 private:
  QString m_printerName;
  bool m_valid = false;
  QueuedJob m_job;
  std::unique_ptr<CupsJobStream> m_stream;
};
