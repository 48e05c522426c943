// The image of the preview: the rendered sheet stretched proportionally and centred.
#include "ui/SheetPreview.h"

#include "platform/MetafilePainter.h"

#include <QPainter>

// The painter is held by reference, so it must outlive this widget.
SheetPreview::SheetPreview(MetafilePainter& painter, QWidget* parent) : QWidget(parent), m_painter(painter) {
  setObjectName(QStringLiteral("ImgPreview"));
  // Every pixel is painted, the black margins included.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetPreview::setDocument(const TThNoshiManager* document) {
  m_document = document;
  update();
}

void SheetPreview::setSheet(Metafile sheet, std::vector<SheetRect> framesOnInk) {
  m_sheet = std::move(sheet);
  m_framesOnInk = std::move(framesOnInk);
  update();
}

// With no document there is nothing to fit, and a default-constructed PreviewFitResult is
// returned.
PreviewFitResult SheetPreview::placement() const {
  return m_document != nullptr ? m_document->PreviewFit(width(), height()) : PreviewFitResult{};
}

void SheetPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Black covers the whole widget first, so whatever the fitted sheet leaves uncovered is black,
  // as the opaque-paint attribute needs.
  painter.fillRect(rect(), Qt::black);
  const PreviewFitResult fit = placement();
  // An empty fit or an empty sheet leaves only the black fill; it also keeps the divisions below
  // off a zero width or height.
  if (fit.ImageWidth <= 0 || fit.ImageHeight <= 0 || m_sheet.Width() <= 0 || m_sheet.Height() <= 0) return;
  const QRectF target(static_cast<double>(fit.Left), static_cast<double>(fit.Top), static_cast<double>(fit.ImageWidth),
                      static_cast<double>(fit.ImageHeight));
  painter.setRenderHint(QPainter::Antialiasing);
  m_painter.draw(painter, m_sheet, target);
  if (m_framesOnInk.empty()) return;
  // Sheet units to pixels on each axis: a sheet 2000 units wide drawn 500 pixels wide gives 0.25,
  // so a box at Left 400 starts 100 pixels inside the target.
  const double scaleX = target.width() / m_sheet.Width();
  const double scaleY = target.height() / m_sheet.Height();
  painter.setPen(QPen(QColor(220, 0, 0), 2));
  painter.setBrush(Qt::NoBrush);
  // Just outside the box, where the selection rectangle, centred on its edges, leaves it visible.
  constexpr double Outside = 4;  // pixels
  // Each box is mapped with the same target and scales as the sheet, then widened by Outside on
  // every side.
  for (const SheetRect& box : m_framesOnInk)
    painter.drawRect(QRectF(target.left() + box.Left * scaleX, target.top() + box.Top * scaleY,
                            (box.Right - box.Left) * scaleX, (box.Bottom - box.Top) * scaleY)
                         .adjusted(-Outside, -Outside, Outside, Outside));
}
