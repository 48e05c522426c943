// A printer for the tests: it logs every call and records the pages instead of printing them.
#include "FakePrinterDevice.h"

#include "RecordingPaintDevice.h"

// Only the landscape values are kept; currentValues derives portrait from them on each call.
FakePrinterDevice::FakePrinterDevice(const PrinterDeviceValues& landscape) : m_landscape(landscape) {}

FakePrinterDevice::~FakePrinterDevice() {
  // This ends a painting left open by a job that never called endDocument, before the recording
  // device it paints on is destroyed.
  if (m_painter.isActive()) m_painter.end();
}

void FakePrinterDevice::setOrientation(QPageLayout::Orientation orientation) {
  m_orientation = orientation;
  m_log.append(orientation == QPageLayout::Portrait ? QStringLiteral("setOrientation Portrait")
                                                    : QStringLiteral("setOrientation Landscape"));
}

void FakePrinterDevice::setCopyCount(int copies) { m_log.append(QStringLiteral("setCopyCount %1").arg(copies)); }

void FakePrinterDevice::setJobTitle(const QString& title) { m_log.append(QStringLiteral("setJobTitle ") + title); }

PrinterDeviceValues FakePrinterDevice::deviceValues() const {
  m_log.append(QStringLiteral("deviceValues"));
  return currentValues();
}

PrinterDeviceValues FakePrinterDevice::currentValues() const {
  if (m_orientation == QPageLayout::Landscape) return m_landscape;
  const PrinterDeviceValues& l = m_landscape;
  // Portrait swaps each X/Y pair: landscape 600 × 300 dpi, 7000 × 5000 becomes 300 × 600 dpi, 5000
  // × 7000.
  return {l.LogPixelsY, l.LogPixelsX, l.PhysicalHeight, l.PhysicalWidth, l.PhysicalOffsetY, l.PhysicalOffsetX};
}

bool FakePrinterDevice::beginDocument() {
  m_log.append(QStringLiteral("beginDocument"));
  // The call is logged before the refusal, so the log shows the attempt.
  if (m_refuseBegin) return false;
  const PrinterDeviceValues values = currentValues();
  // The printable size is the physical size minus the offset on both sides: 5000 − 2 × 100 = 4800.
  const QSize printable(values.PhysicalWidth - 2 * values.PhysicalOffsetX,
                        values.PhysicalHeight - 2 * values.PhysicalOffsetY);
  m_device = std::make_unique<RecordingPaintDevice>(printable, values.LogPixelsX, values.LogPixelsY, m_log);
  return m_painter.begin(m_device.get());
}

bool FakePrinterDevice::newPage() {
  m_log.append(QStringLiteral("newPage"));
  // The count starts at 1, so the default m_refusedPage of 0 never refuses, and only the n-th call
  // fails.
  return ++m_newPages != m_refusedPage;
}

bool FakePrinterDevice::endDocument() {
  m_log.append(QStringLiteral("endDocument"));
  if (m_painter.isActive()) m_painter.end();
  // The painter is ended even when the end is refused.
  return !m_refuseEnd;
}

// This returns null before beginDocument succeeds and after endDocument.
QPainter* FakePrinterDevice::painter() { return m_painter.isActive() ? &m_painter : nullptr; }

QList<QRectF> FakePrinterDevice::images() const { return m_device ? m_device->images() : QList<QRectF>(); }

int FakePrinterDevice::textItems() const { return m_device ? m_device->textItems() : 0; }
