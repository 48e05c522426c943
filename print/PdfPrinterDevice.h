// A printer that writes PDF files.
#pragma once

#include "print/PdfSheetDevice.h"

#include <QSizeF>
#include <QString>

#include <memory>

class OutputFileDevice;

// Prints a document into one PDF file. The file appears only when the document is completed: it is
// written beside its target under a temporary name and takes the target's name when it ends; a
// failed or unfinished document leaves no file. A PDF holds each page once, so the copy count is
// only kept.
class PdfPrinterDevice : public PdfSheetDevice {
 public:
  // A4 paper.
  explicit PdfPrinterDevice(QString path);
  // paperSize in mm, either way round; A4 when it cannot be paper.
  PdfPrinterDevice(QString path, QSizeF paperSize);
  ~PdfPrinterDevice() override;

  QString name() const override { return m_path; }
  const QString& path() const { return m_path; }

 protected:
  QIODevice* openOutput() override;
  [[nodiscard]] bool completeOutput() override;
  void abandonOutput() override;

 private:
  QString m_path;
  std::unique_ptr<OutputFileDevice> m_file;
};
