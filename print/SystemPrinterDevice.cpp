// A printer of the system's print service.
#include "print/SystemPrinterDevice.h"

#include "print/PortraitPageSize.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

// An empty name or one the print service does not know leaves m_printer null, so every setter and
// deviceValues() then do nothing and beginDocument() refuses; the error text is ready before any
// document is tried.
SystemPrinterDevice::SystemPrinterDevice(const QString& printerName, QSizeF paperSize) : m_printerName(printerName) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
  m_valid = !printerName.isEmpty() && !info.isNull();
  if (!m_valid) {
    m_errorString = QStringLiteral("プリンター「%1」が見つかりません").arg(printerName);
    return;
  }
  m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  m_printer->setOutputFormat(QPrinter::NativeFormat);
  // The size is set portrait first; setOrientation() later turns the layout, and deviceValues()
  // reads it afresh, so the values follow whichever orientation was set last.
  m_printer->setPageSize(PortraitPageSize(paperSize));
}

// m_painter exists only between a successful beginDocument() and endDocument(), so abort() runs
// only on a document still open, and it runs before the painter is released.
SystemPrinterDevice::~SystemPrinterDevice() {
  // A document still open is abandoned rather than sent half done.
  if (m_painter && m_printer) m_printer->abort();
  m_painter.reset();
}

void SystemPrinterDevice::setOrientation(QPageLayout::Orientation orientation) {
  if (m_printer) m_printer->setPageOrientation(orientation);
}

void SystemPrinterDevice::setCopyCount(int copies) {
  if (m_printer) m_printer->setCopyCount(copies);
}

void SystemPrinterDevice::setJobTitle(const QString& title) {
  if (m_printer) m_printer->setDocName(title);
}

PrinterDeviceValues SystemPrinterDevice::deviceValues() const {
  if (!m_printer) return {};
  const int resolution = m_printer->resolution();
  const QPageLayout layout = m_printer->pageLayout();
  const QRect paper = layout.fullRectPixels(resolution);
  const QRect printable = layout.paintRectPixels(resolution);
  // One resolution serves both axes; the offsets are the paint rectangle's top-left inside the
  // full paper rectangle, so a 5 mm margin at 600 dpi gives about 118 dots.
  return {resolution, resolution, paper.width(), paper.height(), printable.left(), printable.top()};
}

bool SystemPrinterDevice::beginDocument() {
  // A second document while one is open is refused; the error text and page failure of the
  // previous document are cleared only once a new one may start.
  if (!m_printer || m_painter) return false;
  m_errorString.clear();
  m_pageFailed = false;
  m_painter = std::make_unique<QPainter>();
  if (!m_painter->begin(m_printer.get())) {
    m_painter.reset();
    m_errorString = QStringLiteral("プリンター「%1」で印刷を始められませんでした").arg(m_printerName);
    return false;
  }
  m_painter->setRenderHint(QPainter::LosslessImageRendering);
  return true;
}

bool SystemPrinterDevice::newPage() {
  if (!m_painter) return false;
  // m_pageFailed stays set once a page fails, so every later newPage() and endDocument() report
  // failure for the rest of the document.
  if (!m_printer->newPage()) m_pageFailed = true;
  return !m_pageFailed;
}

bool SystemPrinterDevice::endDocument() {
  if (!m_painter) return false;
  const bool ended = m_painter->end();
  m_painter.reset();
  // A failed page, a painter that would not end or a printer in error all give the same message,
  // replacing any earlier text.
  if (m_pageFailed || !ended || m_printer->printerState() == QPrinter::Error) {
    m_errorString = QStringLiteral("プリンター「%1」が印刷を受け付けませんでした").arg(m_printerName);
    return false;
  }
  return true;
}

QPainter* SystemPrinterDevice::painter() { return m_painter.get(); }
