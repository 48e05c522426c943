// What a print job needs from a printer: page set-up, device values, the document and its pages.
#pragma once

#include <QPageLayout>
#include <QString>

class Metafile;
class MetafilePainter;
class QPainter;
class QRectF;

// A printer's page as the orientation in use lays it out; every value is in device pixels (dots)
// except the two resolutions.
struct PrinterDeviceValues {
  int LogPixelsX = 0;       // horizontal resolution, dots per inch
  int LogPixelsY = 0;       // vertical resolution, dots per inch
  int PhysicalWidth = 0;    // the whole sheet of paper, dots
  int PhysicalHeight = 0;   // dots
  int PhysicalOffsetX = 0;  // from the paper's left edge to the printable area's, dots
  int PhysicalOffsetY = 0;  // from the paper's top edge to the printable area's, dots

  bool operator==(const PrinterDeviceValues&) const = default;
};

// A job the print service accepted: its number in the queue and its state, in words for the user.
struct QueuedJob {
  int Id = 0;  // 0 when no print service took the document
  QString State;
};

// A printer that takes one document at a time. The set-up comes first: orientation (the device
// values depend on it), copy count and job title; then one document of one or more pages.
class PrinterDevice {
 public:
  PrinterDevice() = default;
  virtual ~PrinterDevice() = default;
  PrinterDevice(const PrinterDevice&) = delete;
  PrinterDevice& operator=(const PrinterDevice&) = delete;

  virtual void setOrientation(QPageLayout::Orientation orientation) = 0;
  // How many copies of the document the printer makes; each page is sent once.
  virtual void setCopyCount(int copies) = 0;
  // The name of the job in the print queue.
  virtual void setJobTitle(const QString& title) = 0;
  // The device values for the orientation set last.
  virtual PrinterDeviceValues deviceValues() const = 0;

  // What the device prints on, as the user knows it (a printer's name, a file's path); empty when
  // it has no name of its own.
  virtual QString name() const { return {}; }
  // Why the last document failed, as the printer or the system tells it; empty when nothing is known.
  virtual QString errorString() const { return {}; }
  // The job the last completed document became in a print queue; an Id of 0 for other devices.
  virtual QueuedJob queuedJob() const { return {}; }

  // Opens the document with its first page.
  [[nodiscard]] virtual bool beginDocument() = 0;
  // Ends the page being drawn and starts the next one.
  [[nodiscard]] virtual bool newPage() = 0;
  // Ends the last page and the document; false when the document could not be completed.
  [[nodiscard]] virtual bool endDocument() = 0;

  // The painter of the open document, in dots with the origin at the printable area's top-left
  // corner; null while no document is open, and for a device that takes only whole sheets.
  virtual QPainter* painter() = 0;

  // Draws sheet on the page being printed, its frame stretched onto target (dots from the
  // printable area's top-left corner) with every glyph where painter puts it. By default painter
  // replays the sheet on painter(); false when no page is open.
  [[nodiscard]] virtual bool drawSheet(const Metafile& sheet, const QRectF& target, MetafilePainter& painter);
};
