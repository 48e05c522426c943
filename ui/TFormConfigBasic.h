// The dialog of the basic settings.
#pragma once

#include <QDialog>

class TFormConfigBasic : public QDialog {
  Q_OBJECT

 public:
  explicit TFormConfigBasic(QWidget* parent = nullptr);
};
