// The paper of a document as a printer's page size.
#include "print/PortraitPageSize.h"

#include <algorithm>
#include <cmath>

QPageSize PortraitPageSize(QSizeF paperSize) {
  const double width = paperSize.width();
  const double height = paperSize.height();
  if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height))) return QPageSize(QPageSize::A4);
  return QPageSize(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter, QString(),
                   QPageSize::FuzzyMatch);
}
