// The image of the preview: the rendered sheet stretched proportionally and centred.
#include "ui/SheetPreview.h"

#include "platform/MetafilePainter.h"

#include <QPainter>

SheetPreview::SheetPreview(MetafilePainter& painter, QWidget* parent) : QWidget(parent), m_painter(painter) {
  setObjectName(QStringLiteral("ImgPreview"));
  // Every pixel is painted, the black margins included.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetPreview::setDocument(const TThNoshiManager* document) {
  m_document = document;
  update();
}

void SheetPreview::setSheet(Metafile sheet) {
  m_sheet = std::move(sheet);
  update();
}

PreviewFitResult SheetPreview::placement() const {
  return m_document != nullptr ? m_document->PreviewFit(width(), height()) : PreviewFitResult{};
}

void SheetPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const PreviewFitResult fit = placement();
  if (fit.ImageWidth <= 0 || fit.ImageHeight <= 0 || m_sheet.Width() <= 0 || m_sheet.Height() <= 0) return;
  const QRectF target(static_cast<double>(fit.Left), static_cast<double>(fit.Top), static_cast<double>(fit.ImageWidth),
                      static_cast<double>(fit.ImageHeight));
  painter.setRenderHint(QPainter::Antialiasing);
  m_painter.draw(painter, m_sheet, target);
}
