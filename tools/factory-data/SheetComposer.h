// SheetComposer.h — draws one background design as a full sheet and as a thumbnail.
#pragma once

#include "CordBundle.h"
#include "MizuhikiKnot.h"

#include <QImage>
#include <QSize>
#include <QString>

struct MizuhikiDesign;
class QTransform;

// Lays out a design on the sheet (paper, cords and knot with their shadow, のし) and renders it.
// Sheet coordinates are pixels of the full-size image, A4 landscape at about 150 pixels per inch.
class SheetComposer {
 public:
  static constexpr QSize SheetSize{1754, 1240};
  static constexpr QSize ThumbnailSize{70, 70};
  static constexpr int PlainEdge = 12;  // px at each side that vary only along y

  explicit SheetComposer(const MizuhikiDesign& design);

  // False when the design's knot could not be woven; errorString() says why.
  bool isValid() const { return m_error.isEmpty(); }
  const QString& errorString() const { return m_error; }

  QImage sheet() const;
  QImage thumbnail() const;

 private:
  QImage render(QSize device, const QTransform& sheetToDevice, const CordBundle& bundle) const;
  void paintKnotShadow(QImage& image, const QTransform& sheetToDevice) const;

  const MizuhikiDesign& m_design;
  CordBundle m_bundle;
  MizuhikiKnot m_knot;
  QString m_error;
};
