// The system's colour dialog, behind an interface so that tests can answer it.
#pragma once

#include <QColor>

class QWidget;

class ColorDialogs {
 public:
  virtual ~ColorDialogs() = default;
  // The colour chosen starting from initial, or an invalid colour when the user cancelled.
  virtual QColor chooseColor(QWidget* parent, const QColor& initial) = 0;
};
