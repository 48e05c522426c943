// The dialog of the frame layout settings.
#pragma once

#include <QDialog>

class TFormConfigLayout : public QDialog {
  Q_OBJECT

 public:
  explicit TFormConfigLayout(QWidget* parent = nullptr);
};
