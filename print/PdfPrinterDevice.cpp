// A printer that writes PDF files.
#include "print/PdfPrinterDevice.h"

#include "print/PortraitPageSize.h"

#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

PdfPrinterDevice::PdfPrinterDevice(QString path) : PdfPrinterDevice(std::move(path), QSizeF(210, 297)) {}

PdfPrinterDevice::PdfPrinterDevice(QString path, QSizeF paperSize)
    : m_path(std::move(path)), m_pageSize(PortraitPageSize(paperSize)) {}

PdfPrinterDevice::~PdfPrinterDevice() { discardDocument(); }

void PdfPrinterDevice::setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }

void PdfPrinterDevice::setCopyCount(int copies) { m_copyCount = copies; }

void PdfPrinterDevice::setJobTitle(const QString& title) { m_jobTitle = title; }

QPageLayout PdfPrinterDevice::pageLayout() const {
  // No margins: the printable area is the whole paper, so both physical offsets are 0.
  return QPageLayout(m_pageSize, m_orientation, QMarginsF(0, 0, 0, 0));
}

PrinterDeviceValues PdfPrinterDevice::deviceValues() const {
  const QRect paper = pageLayout().fullRectPixels(Resolution);
  return {Resolution, Resolution, paper.width(), paper.height(), 0, 0};
}

bool PdfPrinterDevice::beginDocument() {
  if (m_file) return false;
  m_errorString.clear();
  m_pageFailed = false;
  m_file = std::make_unique<QSaveFile>(m_path);
  if (!m_file->open(QIODevice::WriteOnly)) {
    m_errorString = m_file->errorString();
    m_file.reset();
    return false;
  }
  m_writer = std::make_unique<QPdfWriter>(m_file.get());
  m_writer->setResolution(Resolution);
  m_writer->setTitle(m_jobTitle);
  m_painter = std::make_unique<QPainter>();
  if (!m_writer->setPageLayout(pageLayout()) || !m_painter->begin(m_writer.get())) {
    m_errorString = QStringLiteral("PDFの書き出しを始められませんでした");
    discardDocument();
    return false;
  }
  // The background art has sharp edges and flat colours; JPEG would blur them and shift the colours.
  m_painter->setRenderHint(QPainter::LosslessImageRendering);
  return true;
}

bool PdfPrinterDevice::newPage() {
  if (!m_painter) return false;
  if (!m_writer->newPage()) m_pageFailed = true;
  return !m_pageFailed;
}

bool PdfPrinterDevice::endDocument() {
  if (!m_painter) return false;
  const bool ended = m_painter->end();
  m_painter.reset();
  m_writer.reset();
  if (m_pageFailed || !ended) {
    m_errorString = QStringLiteral("PDFを最後まで書き出せませんでした");
    discardDocument();
    return false;
  }
  // The commit alone would miss a failure of the writes it flushes itself (a full disk, say) and put
  // a cut-off file in place: the buffered data is flushed first, where a failure shows.
  if (!m_file->flush() || m_file->error() != QFileDevice::NoError) {
    m_errorString = m_file->errorString();
    discardDocument();
    return false;
  }
  const bool committed = m_file->commit();
  if (!committed) m_errorString = m_file->errorString();
  m_file.reset();
  return committed;
}

QPainter* PdfPrinterDevice::painter() { return m_painter.get(); }

void PdfPrinterDevice::discardDocument() {
  // Cancelled first, so that whatever the painter still writes on ending never reaches the target;
  // the temporary file is removed with the save file.
  if (m_file) m_file->cancelWriting();
  m_painter.reset();
  m_writer.reset();
  m_file.reset();
}
