// A printer that writes its document as PDF onto an output: a file, or a job of the print service.
#include "print/PdfSheetDevice.h"

#include "platform/MetafilePainter.h"
#include "print/PdfContentStream.h"
#include "print/PdfDocumentWriter.h"
#include "print/PdfSheetPainter.h"
#include "print/PortraitPageSize.h"

#include <QIODevice>
#include <QMarginsF>

namespace {

constexpr double PointsPerInch = 72;

}  // namespace

PdfSheetDevice::PdfSheetDevice(QSizeF paperSize) : m_pageSize(PortraitPageSize(paperSize)) {}

PdfSheetDevice::~PdfSheetDevice() = default;

void PdfSheetDevice::setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }

void PdfSheetDevice::setCopyCount(int copies) { m_copyCount = copies; }

void PdfSheetDevice::setJobTitle(const QString& title) { m_jobTitle = title; }

QPageLayout PdfSheetDevice::pageLayout() const {
  // No margins: the printable area is the whole paper, so both physical offsets are 0.
  return QPageLayout(m_pageSize, m_orientation, QMarginsF(0, 0, 0, 0));
}

PrinterDeviceValues PdfSheetDevice::deviceValues() const {
  const QRect paper = pageLayout().fullRectPixels(Resolution);
  return {Resolution, Resolution, paper.width(), paper.height(), 0, 0};
}

bool PdfSheetDevice::beginDocument() {
  if (m_writer) return false;
  m_errorString.clear();
  QIODevice* output = openOutput();
  if (output == nullptr) return false;
  m_writer = std::make_unique<PdfDocumentWriter>(*output);
  m_writer->begin();
  m_pagePoints = pageLayout().fullRectPoints().size();
  startPage();
  return true;
}

void PdfSheetDevice::startPage() {
  // One stream for all pages, emptied: its room is made once.
  if (m_page)
    m_page->clear();
  else
    m_page = std::make_unique<PdfContentStream>();
  m_pageOpen = true;
  // Sheets arrive in dots from the paper's top-left corner, y downwards; the page is in points
  // from its bottom-left corner.
  const double scale = PointsPerInch / Resolution;
  m_page->transform(QTransform(scale, 0, 0, -scale, 0, m_pagePoints.height()));
}

void PdfSheetDevice::endPage() {
  m_writer->addPage(m_pagePoints, *m_page);
  m_pageOpen = false;
}

bool PdfSheetDevice::newPage() {
  if (!m_pageOpen) return false;
  endPage();
  if (m_writer->failed()) {
    m_errorString = m_writer->errorString();
    return false;
  }
  startPage();
  return true;
}

bool PdfSheetDevice::drawSheet(const Metafile& sheet, const QRectF& target, MetafilePainter& painter) {
  if (!m_pageOpen) return false;
  PdfSheetPainter page(*m_writer, *m_page);
  painter.walker().walk(sheet, target, page);
  return true;
}

QPainter* PdfSheetDevice::painter() { return nullptr; }

bool PdfSheetDevice::endDocument() {
  if (!m_writer) return false;
  if (m_pageOpen) endPage();
  if (!m_writer->finish(m_jobTitle)) {
    m_errorString = m_writer->errorString();
    discardDocument();
    return false;
  }
  m_writer.reset();
  return completeOutput();
}

void PdfSheetDevice::discardDocument() {
  const bool open = m_writer != nullptr;
  m_pageOpen = false;
  m_writer.reset();
  if (open) abandonOutput();
}
