// A printer of the system's print service.
#pragma once

#include "print/PrinterDevice.h"

#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

// Prints a document as one job on a named queue, at the printer's full resolution; the copy count
// goes with the job. The device values come from the printer's page layout for the orientation set.
class SystemPrinterDevice : public PrinterDevice {
 public:
  // paperSize in mm, either way round; A4 when it cannot be paper. An unknown printer name gives a
  // device that is not valid and never prints: Qt would print to the default printer instead.
  SystemPrinterDevice(const QString& printerName, QSizeF paperSize);
  ~SystemPrinterDevice() override;

  bool isValid() const { return m_valid; }
  const QString& printerName() const { return m_printerName; }

  void setOrientation(QPageLayout::Orientation orientation) override;
  void setCopyCount(int copies) override;
  void setJobTitle(const QString& title) override;
  PrinterDeviceValues deviceValues() const override;

  [[nodiscard]] bool beginDocument() override;
  [[nodiscard]] bool newPage() override;
  [[nodiscard]] bool endDocument() override;
  QPainter* painter() override;

  // Why the last document failed, for a message naming the printer; empty after a success.
  const QString& errorString() const { return m_errorString; }

 private:
  QString m_printerName;
  bool m_valid = false;
  QString m_errorString;
  bool m_pageFailed = false;
  std::unique_ptr<QPrinter> m_printer;
  std::unique_ptr<QPainter> m_painter;
};
