// A printer that writes its document as PDF onto an output: a file, or a job of the print service.
#pragma once

#include "print/PrinterDevice.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <memory>

class PdfContentStream;
class PdfDocumentWriter;
class QIODevice;

// Prints a document as one PDF at a printer's resolution, with the printable area the whole paper.
// It takes whole sheets, not a painter: every glyph is text that copies out as its character, each
// page's text in the order it is read. Each page is written as it ends, so memory stays flat however
// many pages a job has. Where the PDF goes is the subclass's: it opens the output as the document
// begins, completes it once the PDF is whole and abandons it on any failure.
class PdfSheetDevice : public PrinterDevice {
 public:
  static constexpr int Resolution = 1200;  // dots per inch, as a good office printer

  // paperSize in mm, either way round: the orientation decides which side runs across. A size that
  // is not positive and finite gives A4.
  explicit PdfSheetDevice(QSizeF paperSize);
  ~PdfSheetDevice() override;

  void setOrientation(QPageLayout::Orientation orientation) override;
  void setCopyCount(int copies) override;
  void setJobTitle(const QString& title) override;
  PrinterDeviceValues deviceValues() const override;

  [[nodiscard]] bool beginDocument() override;
  // False, with the reason kept, once the output has refused a write: the rest would be lost.
  [[nodiscard]] bool newPage() override;
  [[nodiscard]] bool endDocument() override;
  // Always null: sheets come through drawSheet.
  QPainter* painter() override;
  // painter's fonts are embedded when the document ends, so they must live until then.
  [[nodiscard]] bool drawSheet(const Metafile& sheet, const QRectF& target, MetafilePainter& painter) override;

  int copyCount() const { return m_copyCount; }
  const QString& jobTitle() const { return m_jobTitle; }
  QString errorString() const override { return m_errorString; }

 protected:
  // The opened device the PDF is written on; null, with setError() called, when there is none.
  virtual QIODevice* openOutput() = 0;
  // The PDF is whole: the output puts it where it goes; false, with setError() called, when it cannot.
  [[nodiscard]] virtual bool completeOutput() = 0;
  // What was written does not count and is dropped.
  virtual void abandonOutput() = 0;

  void setError(const QString& reason) { m_errorString = reason; }
  // Ends an open document without completing it. A subclass's destructor calls it: the base's
  // destructor runs when the subclass is gone and could not abandon its output any more.
  void discardDocument();

 private:
  QPageLayout pageLayout() const;
  void startPage();
  void endPage();

  QPageSize m_pageSize;
  QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
  int m_copyCount = 1;
  QString m_jobTitle;
  QString m_errorString;
  QSizeF m_pagePoints;  // the open document's page size, points
  // Declared in the order of their lifetimes: the page is written into the writer.
  std::unique_ptr<PdfDocumentWriter> m_writer;
  std::unique_ptr<PdfContentStream> m_page;
  bool m_pageOpen = false;
};
