// Printing a document on a printer: one page for the sheet, or one page per CSV row.
#pragma once

#include "print/PrinterDevice.h"

#include <QRectF>
#include <QString>

class MetafilePainter;
class TThBasicConfig;
class TThNoshiManager;
class TThPrintConfig;
class TextMetrics;

// How a print job ended.
struct PrintJobResult {
  bool Success = false;
  // Why it failed, for the user: the printer's name when it has one, the step that failed and what
  // the printer told; empty on success.
  QString Reason;
  QueuedJob Job;  // the job a print queue made of the document, on success
};

// Sends a document to a printer as one job: in normal mode one page, in CSV mode one page per row
// of a range, each rendered afresh for printing and set on the page at its true size, moved by the
// position offsets of the print settings. The document's current CSV row is the same afterwards.
class PrintJob {
 public:
  PrintJob(TThNoshiManager& document, const TThBasicConfig& basicConfig, const TThPrintConfig& printConfig,
           TextMetrics& metrics, MetafilePainter& painter);

  // Prints rows from to to, 0-based and both included, in CSV mode, and the one sheet in normal
  // mode, where the range is not used. A range that ends before it starts or leaves the CSV table
  // is refused before the printer is touched.
  [[nodiscard]] PrintJobResult print(PrinterDevice& printer, int from, int to);

  // The name of the job in the print queue.
  static QString jobTitle();
  // Where the sheet lands on the page, in dots from the printable area's origin: the paper's
  // whole size, moved right by offsetLeft and down by offsetTop (mm).
  static QRectF sheetTarget(const PrinterDeviceValues& values, double offsetLeft, double offsetTop);

 private:
  // Draws the pages of rows from to to; the reason on failure, else an empty text.
  QString printPages(PrinterDevice& printer, int from, int to, const QRectF& target);

  TThNoshiManager& m_document;
  const TThBasicConfig& m_basicConfig;
  const TThPrintConfig& m_printConfig;
  TextMetrics& m_metrics;
  MetafilePainter& m_painter;
};
