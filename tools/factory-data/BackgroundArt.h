// BackgroundArt.h — writes the factory background images, full size and thumbnail.
#pragma once

#include <QString>

class QImage;

// Writes bg/N.png (1754 × 1240) and bg/Ns.png (70 × 70) for every design of the catalogue, and
// refuses a full-size image whose outer columns vary along x, since the program widens a sheet by
// repeating them.
class BackgroundArt {
 public:
  static constexpr int RepeatedColumns = 10;  // at each side, that must be identical along x

  [[nodiscard]] bool write(const QString& folder);
  const QString& errorString() const { return m_error; }

 private:
  bool save(const QImage& image, const QString& path);
  static bool edgesArePlain(const QImage& image);

  QString m_error;
};
