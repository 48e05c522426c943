// FactoryDocument.h — default.dat: the sheet a user starts from, with background 0 and 御祝.
#pragma once

#include <QString>

// Writes default.dat into folder, taking its background from the folder's bg/0.png.
class FactoryDocument {
 public:
  [[nodiscard]] bool write(const QString& folder);
  const QString& errorString() const { return m_error; }

 private:
  QString m_error;
};
