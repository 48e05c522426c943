// BackgroundArt.cpp — rendering the catalogue of designs and writing the bg/ folder.
#include "BackgroundArt.h"

#include "MizuhikiDesign.h"
#include "SheetComposer.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>

// Stops at the first design that fails, with m_error set and files already written left on disk.
// Each design yields two files named by its number: the full sheet and a thumbnail with an "s"
// suffix.
bool BackgroundArt::write(const QString& folder) {
  const QDir bg(QDir(folder).filePath(QStringLiteral("bg")));
  if (!bg.mkpath(QStringLiteral("."))) {
    m_error = QStringLiteral("cannot create %1").arg(bg.path());
    return false;
  }
  for (const MizuhikiDesign& design : MizuhikiDesign::catalogue()) {
    const SheetComposer composer(design);
    if (!composer.isValid()) {
      m_error = composer.errorString();
      return false;
    }
    const QImage sheet = composer.sheet();
    // The check runs before anything of this design is saved, so a sheet that fails it is never
    // written.
    if (!edgesArePlain(sheet)) {
      m_error = QStringLiteral("background %1 (%2): its outer %3 columns vary along x")
                    .arg(design.number)
                    .arg(QString::fromUtf8(design.name))
                    .arg(RepeatedColumns);
      return false;
    }
    // The || short-circuits, so the thumbnail is written only after its sheet was.
    if (!save(sheet, bg.filePath(QStringLiteral("%1.png").arg(design.number))) ||
        !save(composer.thumbnail(), bg.filePath(QStringLiteral("%1s.png").arg(design.number))))
      return false;
  }
  return true;
}

bool BackgroundArt::save(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  if (!writer.write(image)) {
    m_error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
    return false;
  }
  return true;
}

// Row by row, columns 1 to RepeatedColumns−1 must match column 0, and their mirrors must match the
// last column. With width 100 and RepeatedColumns 4, columns 1–3 are compared with 0 and columns
// 96–98 with 99.
bool BackgroundArt::edgesArePlain(const QImage& image) {
  const int right = image.width() - 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 1; x < RepeatedColumns; ++x) {
      if (image.pixel(x, y) != image.pixel(0, y) || image.pixel(right - x, y) != image.pixel(right, y)) return false;
    }
  }
  return true;
}
