// A CSV file as the table reads it, as JSON: every record with every field.
#include "CsvFileJson.h"

#include "model/TThStringList.h"
#include "platform/Cp932QString.h"

#include <QJsonArray>

QJsonObject CsvFileJson(const TThStringList& lines, int maxColumnCount) {
  QJsonArray records;
  for (int i = 0; i < lines.Count(); ++i) {
    QJsonArray fields;
    for (const Cp932Text& field : lines.Fields(i)) fields.append(Cp932ToQString(field));
    records.append(
        QJsonObject{{QStringLiteral("record"), Cp932ToQString(lines.Strings(i))}, {QStringLiteral("fields"), fields}});
  }
  return {{QStringLiteral("records"), records}, {QStringLiteral("maxColumnCount"), maxColumnCount}};
}
