// A CSV file as the table reads it, as JSON: every record with every field.
#pragma once

#include <QJsonObject>

class TThStringList;

QJsonObject CsvFileJson(const TThStringList& lines, int maxColumnCount);
