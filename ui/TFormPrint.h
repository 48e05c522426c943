// The print dialog with its preview.
#pragma once

#include <QDialog>

class TFormPrint : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPrint(QWidget* parent = nullptr);
};
