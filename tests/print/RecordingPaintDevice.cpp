// A paint device that remembers what was drawn on it instead of keeping pixels.
#include "RecordingPaintDevice.h"

#include <QPaintEngine>

namespace {

// Converts a device size to millimetres: 7016 dots at 600 dpi gives 7016 × 25.4 / 600 ≈ 297.0,
// rounded to 297.
constexpr double MmPerInch = 25.4;

// Hands the pictures and texts of a painter to its device; with every feature claimed, the painter
// passes pictures unchanged with its transform instead of breaking them into other primitives.
class RecordingPaintEngine : public QPaintEngine {
 public:
  // The engine keeps a reference to its device, which owns it through m_engine, so the device
  // outlives it.
  explicit RecordingPaintEngine(RecordingPaintDevice& device) : QPaintEngine(AllFeatures), m_device(device) {}

  // Begin and end always succeed, so a painter on this device always starts.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& state) override {
    // Only the transform is tracked; later pictures are mapped with the last one set.
    if (state.state() & DirtyTransform) m_transform = state.transform();
  }
  void drawImage(const QRectF& rect, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    // mapRect yields the bounding box of the mapped rectangle, which equals it under scaling and
    // translation.
    m_device.recordImage(m_transform.mapRect(rect));
  }
  void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override {
    m_device.recordImage(m_transform.mapRect(rect));
  }
  // Texts are counted but not logged, so the log holds only drawImage among drawing calls.
  void drawTextItem(const QPointF&, const QTextItem&) override { m_device.recordText(); }
  // Paths, polygons and rectangles are dropped unrecorded.
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawRects(const QRectF*, int) override {}

 private:
  RecordingPaintDevice& m_device;
  QTransform m_transform;
};

}  // namespace

RecordingPaintDevice::RecordingPaintDevice(QSize size, int dpiX, int dpiY, QStringList& log)
    : m_size(size), m_dpiX(dpiX), m_dpiY(dpiY), m_log(log), m_engine(std::make_unique<RecordingPaintEngine>(*this)) {}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const { return m_engine.get(); }

// The log is shared with the caller, so pictures interleave in order with the printer calls logged
// there.
void RecordingPaintDevice::recordImage(const QRectF& deviceRect) {
  m_log.append(QStringLiteral("drawImage"));
  m_images.append(deviceRect);
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return m_size.width();
    case PdmHeight:
      return m_size.height();
    case PdmWidthMM:
      return qRound(m_size.width() * MmPerInch / m_dpiX);
    case PdmHeightMM:
      return qRound(m_size.height() * MmPerInch / m_dpiY);
    case PdmDpiX:
    case PdmPhysicalDpiX:
      return m_dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
      return m_dpiY;
    case PdmNumColors:
      return 0;
    case PdmDepth:
      return 32;
    // With a ratio of 1, the scaled ratio below is the scale factor itself.
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}
