// WashiPaper.h — the faintly textured white washi every background is printed on.
#pragma once

#include <QSizeF>
#include <QtGlobal>

class QImage;
class QTransform;

// Near-white paper with a soft cloudiness, uneven pulp and a few pale fibres, the same on every
// run for the same seed. Within calmEdge pixels of the left and right edges the texture does not
// vary along x, so those columns can be repeated to widen the sheet.
class WashiPaper {
 public:
  WashiPaper(quint32 seed, QSizeF sheet, double calmEdge);

  // Fills the whole image; sheetToDevice maps sheet pixels to the image's pixels.
  void paint(QImage& image, const QTransform& sheetToDevice) const;

 private:
  double valueNoise(double x, double y) const;
  double lattice(int x, int y) const;
  void paintFibres(QImage& image, const QTransform& sheetToDevice) const;

  quint32 m_seed;
  QSizeF m_sheet;
  double m_calmEdge;
};
