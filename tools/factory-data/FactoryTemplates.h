// FactoryTemplates.h — the factory template list: 40 titles, each with the knot custom pairs it with.
#pragma once

#include <QString>

// Writes template_default.dat and, as the first list a user starts from, the same as template.dat.
class FactoryTemplates {
 public:
  [[nodiscard]] bool write(const QString& folder);
  const QString& errorString() const { return m_error; }

 private:
  QString m_error;
};
