// A printer for the tests: it logs every call and records the pages instead of printing them.
#pragma once

#include "print/PrinterDevice.h"

#include <QPainter>
#include <QStringList>

#include <memory>

class RecordingPaintDevice;

// Reports fixed device values, those given for landscape with the sides swapped for portrait, and
// logs each call by name ("beginDocument", "setCopyCount 3", …) together with the pictures drawn.
// It can be told to refuse a document, a page or the end of a document.
class FakePrinterDevice : public PrinterDevice {
 public:
  explicit FakePrinterDevice(const PrinterDeviceValues& landscape);
  ~FakePrinterDevice() override;

  void setOrientation(QPageLayout::Orientation orientation) override;
  void setCopyCount(int copies) override;
  void setJobTitle(const QString& title) override;
  PrinterDeviceValues deviceValues() const override;

  [[nodiscard]] bool beginDocument() override;
  [[nodiscard]] bool newPage() override;
  [[nodiscard]] bool endDocument() override;
  QPainter* painter() override;
  QString name() const override { return m_name; }
  QString errorString() const override { return m_error; }
  QueuedJob queuedJob() const override { return m_job; }

  // The name it goes by in the print job's messages; none by default.
  void setName(const QString& name) { m_name = name; }
  // What it tells of a refused step.
  void setError(const QString& reason) { m_error = reason; }
  // The job it reports for a completed document.
  void setQueuedJob(const QueuedJob& job) { m_job = job; }
  void refuseBeginDocument() { m_refuseBegin = true; }
  // The n-th call of newPage, counted from 1, fails.
  void refuseNewPage(int n) { m_refusedPage = n; }
  void refuseEndDocument() { m_refuseEnd = true; }

  const QStringList& log() const { return m_log; }
  // Where each picture landed, in device pixels, over the whole job.
  QList<QRectF> images() const;
  int textItems() const;

 private:
  PrinterDeviceValues currentValues() const;

  PrinterDeviceValues m_landscape;
  QString m_name;
  QString m_error;
  QueuedJob m_job;
  QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
  mutable QStringList m_log;  // deviceValues is logged too
  bool m_refuseBegin = false;
  int m_refusedPage = 0;
  int m_newPages = 0;
  bool m_refuseEnd = false;
  std::unique_ptr<RecordingPaintDevice> m_device;
  QPainter m_painter;
};
