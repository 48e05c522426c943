// The dialog that makes a sheet from a template.
#pragma once

#include <QDialog>

class TFormSelectTemplate : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSelectTemplate(QWidget* parent = nullptr);
};
