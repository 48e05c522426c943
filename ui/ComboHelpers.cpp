// Reading and setting a combo box's selection with a fallback.
#include "ui/ComboHelpers.h"

#include <QComboBox>

void SelectComboItem(QComboBox* combo, const QString& value, const QString& fallback) {
  // value is tried before fallback; MatchFixedString compares whole texts without regard to case.
  for (const QString& wanted : {value, fallback}) {
    const int index = combo->findText(wanted, Qt::MatchFixedString);
    if (index >= 0) {
      combo->setCurrentIndex(index);
      return;
    }
  }
}

QString ComboItemOr(const QComboBox* combo, int index, const QString& fallback) {
  // Any index outside the list yields fallback.
  if (index < 0 || index >= combo->count()) return fallback;
  return combo->itemText(index);
}
