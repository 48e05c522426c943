// What a print job needs from a printer: page set-up, device values, the document and its pages.
#include "print/PrinterDevice.h"

#include "platform/MetafilePainter.h"

bool PrinterDevice::drawSheet(const Metafile& sheet, const QRectF& target, MetafilePainter& painter) {
  QPainter* page = this->painter();
  if (page == nullptr) return false;
  painter.draw(*page, sheet, target);
  return true;
}
