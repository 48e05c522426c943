// The program's colour dialog shown with Qt's.
#include "ui/QtColorDialogs.h"

#include <QColorDialog>

QColor QtColorDialogs::chooseColor(QWidget* parent, const QColor& initial) {
  return QColorDialog::getColor(initial, parent);
}
