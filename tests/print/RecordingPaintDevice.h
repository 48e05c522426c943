// A paint device that remembers what was drawn on it instead of keeping pixels.
#pragma once

#include <QList>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <memory>

// Logs every picture drawn as "drawImage" and keeps where it landed in device pixels, the
// painter's transform applied; counts the text items drawn. Nothing else is recorded.
class RecordingPaintDevice : public QPaintDevice {
 public:
  // size in device pixels, resolution in dots per inch; log receives the drawing calls.
  RecordingPaintDevice(QSize size, int dpiX, int dpiY, QStringList& log);
  ~RecordingPaintDevice() override;

  QPaintEngine* paintEngine() const override;

  const QList<QRectF>& images() const { return m_images; }
  int textItems() const { return m_textItems; }

  void recordImage(const QRectF& deviceRect);
  void recordText() { ++m_textItems; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize m_size;
  int m_dpiX;
  int m_dpiY;
  QStringList& m_log;
  QList<QRectF> m_images;
  int m_textItems = 0;
  std::unique_ptr<QPaintEngine> m_engine;
};
