// A printer that writes PDF files.
#pragma once

#include "print/PrinterDevice.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <memory>

class PdfContentStream;
class PdfDocumentWriter;
class OutputFileDevice;

// Prints a document into one PDF file at a printer's resolution, with the printable area the whole
// paper. The file appears only when the document is completed: it is written beside its target
// under a temporary name and takes the target's name when it ends; a failed or unfinished document
// leaves no file. It takes whole sheets, not a painter: every glyph is text that copies out as its
// character, each page's text in the order it is read. A PDF holds each page once, so the copy
// count is only kept.
class PdfPrinterDevice : public PrinterDevice {
 public:
  static constexpr int Resolution = 1200;  // dots per inch, as a good office printer

  // A4 paper.
  explicit PdfPrinterDevice(QString path);
  // paperSize in mm, either way round: the orientation decides which side runs across. A size that
  // is not positive and finite gives A4.
  PdfPrinterDevice(QString path, QSizeF paperSize);
  ~PdfPrinterDevice() override;

  void setOrientation(QPageLayout::Orientation orientation) override;
  void setCopyCount(int copies) override;
  void setJobTitle(const QString& title) override;
  PrinterDeviceValues deviceValues() const override;

  [[nodiscard]] bool beginDocument() override;
  [[nodiscard]] bool newPage() override;
  [[nodiscard]] bool endDocument() override;
  // Always null: sheets come through drawSheet.
  QPainter* painter() override;
  // painter's fonts are embedded when the document ends, so they must live until then.
  [[nodiscard]] bool drawSheet(const Metafile& sheet, const QRectF& target, MetafilePainter& painter) override;

  int copyCount() const { return m_copyCount; }
  const QString& jobTitle() const { return m_jobTitle; }
  const QString& path() const { return m_path; }
  // Why the last document failed, as the system tells it; empty after a success.
  const QString& errorString() const { return m_errorString; }

 private:
  QPageLayout pageLayout() const;
  void startPage();
  void endPage();
  void discardDocument();

  QString m_path;
  QPageSize m_pageSize;
  QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
  int m_copyCount = 1;
  QString m_jobTitle;
  QString m_errorString;
  // Declared in the order of their lifetimes: the writer writes on the file, the page into the writer.
  std::unique_ptr<OutputFileDevice> m_file;
  std::unique_ptr<PdfDocumentWriter> m_writer;
  std::unique_ptr<PdfContentStream> m_page;
};
