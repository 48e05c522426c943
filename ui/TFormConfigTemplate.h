// The dialog that edits the templates.
#pragma once

#include <QDialog>

class TFormConfigTemplate : public QDialog {
  Q_OBJECT

 public:
  explicit TFormConfigTemplate(QWidget* parent = nullptr);
};
