// The paper of a document as a printer's page size.
#pragma once

#include <QPageSize>
#include <QSizeF>

// paperSize in mm, either way round, as a portrait page size (shorter side first); A4 for a size
// that cannot be paper. A standard size keeps its name, so that a printer or PDF reader shows "A4".
QPageSize PortraitPageSize(QSizeF paperSize);
