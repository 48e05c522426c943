// Reading and setting a combo box's selection with a fallback.
#pragma once

#include <QString>

class QComboBox;

// Selects the item whose text equals value, else the one equal to fallback, else leaves the
// selection as it was. Texts are compared without regard to letter case.
void SelectComboItem(QComboBox* combo, const QString& value, const QString& fallback);

// The text of the item at index, or fallback when index names no item (−1 included).
QString ComboItemOr(const QComboBox* combo, int index, const QString& fallback);
