// The program's colour dialog shown with Qt's.
#pragma once

#include "platform/ColorDialogs.h"

class QtColorDialogs : public ColorDialogs {
 public:
  QColor chooseColor(QWidget* parent, const QColor& initial) override;
};
