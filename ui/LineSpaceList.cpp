// The list of line spacings the dialogs offer.
#include "ui/LineSpaceList.h"

#include <QComboBox>

void FillLineSpaceList(QComboBox& list) {
  // The wider spacings first, then the narrower ones.
  for (int percent = 0; percent <= 100; percent += 10) list.addItem(QString::number(percent));
  for (int percent = -100; percent <= -10; percent += 10) list.addItem(QString::number(percent));
}
