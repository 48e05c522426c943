// A widget that shows a sheet fitted and centred on a black background.
#include "SheetPreview.h"

#include "common/UnitConversion.h"

#include <QPainter>

SheetPreview::SheetPreview(MetafilePainter& painter, QWidget* parent) : QWidget(parent), m_painter(painter) {
  setObjectName(QStringLiteral("ImgPreview"));
}

void SheetPreview::setSheet(Metafile sheet) {
  m_sheet = std::move(sheet);
  update();
}

void SheetPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (m_sheet.Width() <= 0 || m_sheet.Height() <= 0) return;
  const BoxSize fitted = FitInBox(m_sheet.Width(), m_sheet.Height(), width(), height());
  // Centred on whole pixels, halves to even, as the hit test of a frame reckons.
  const QRectF target(RoundHalfEven((width() - fitted.Width) / 2.0), RoundHalfEven((height() - fitted.Height) / 2.0),
                      fitted.Width, fitted.Height);
  painter.setRenderHint(QPainter::Antialiasing);
  m_painter.draw(painter, m_sheet, target);
}
