// A printer that writes PDF files.
#include "print/PdfPrinterDevice.h"

#include "platform/MetafilePainter.h"
#include "print/OutputFileDevice.h"
#include "print/PdfContentStream.h"
#include "print/PdfDocumentWriter.h"
#include "print/PdfSheetPainter.h"
#include "print/PortraitPageSize.h"

#include <QMarginsF>

namespace {

constexpr double PointsPerInch = 72;

}  // namespace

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
  m_file = std::make_unique<OutputFileDevice>();
  if (!m_file->openFile(m_path)) {
    m_errorString = m_file->errorString();
    m_file.reset();
    return false;
  }
  m_writer = std::make_unique<PdfDocumentWriter>(*m_file);
  m_writer->begin();
  startPage();
  return true;
}

void PdfPrinterDevice::startPage() {
  m_page = std::make_unique<PdfContentStream>();
  // Sheets arrive in dots from the paper's top-left corner, y downwards; the page is in points
  // from its bottom-left corner.
  const double scale = PointsPerInch / Resolution;
  m_page->transform(QTransform(scale, 0, 0, -scale, 0, pageLayout().fullRectPoints().height()));
}

void PdfPrinterDevice::endPage() {
  m_writer->addPage(pageLayout().fullRectPoints().size(), *m_page);
  m_page.reset();
}

bool PdfPrinterDevice::newPage() {
  if (!m_page) return false;
  endPage();
  startPage();
  return true;
}

bool PdfPrinterDevice::drawSheet(const Metafile& sheet, const QRectF& target, MetafilePainter& painter) {
  if (!m_page) return false;
  PdfSheetPainter page(*m_writer, *m_page);
  painter.walker().walk(sheet, target, page);
  return true;
}

QPainter* PdfPrinterDevice::painter() { return nullptr; }

bool PdfPrinterDevice::endDocument() {
  if (!m_page) return false;
  endPage();
  if (!m_writer->finish(m_jobTitle)) {
    m_errorString = m_writer->errorString();
    discardDocument();
    return false;
  }
  m_writer.reset();
  const bool committed = m_file->commit();
  if (!committed) m_errorString = m_file->errorString();
  m_file.reset();
  return committed;
}

void PdfPrinterDevice::discardDocument() {
  // The temporary file goes with the device; nothing reaches the target.
  m_page.reset();
  m_writer.reset();
  m_file.reset();
}
