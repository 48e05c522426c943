// A printer that writes PDF files.
#include "print/PdfPrinterDevice.h"

#include "print/OutputFileDevice.h"

PdfPrinterDevice::PdfPrinterDevice(QString path) : PdfPrinterDevice(std::move(path), QSizeF(210, 297)) {}

PdfPrinterDevice::PdfPrinterDevice(QString path, QSizeF paperSize)
    : PdfSheetDevice(paperSize), m_path(std::move(path)) {}

PdfPrinterDevice::~PdfPrinterDevice() { discardDocument(); }

QIODevice* PdfPrinterDevice::openOutput() {
  m_file = std::make_unique<OutputFileDevice>();
  if (!m_file->openFile(m_path)) {
    setError(m_file->errorString());
    m_file.reset();
    return nullptr;
  }
  return m_file.get();
}

bool PdfPrinterDevice::completeOutput() {
  const bool committed = m_file->commit();
  if (!committed) setError(m_file->errorString());
  m_file.reset();
  return committed;
}

void PdfPrinterDevice::abandonOutput() {
  // The temporary file goes with its device; nothing reaches the target.
  m_file.reset();
}
