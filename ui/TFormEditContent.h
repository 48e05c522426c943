// The dialog that edits one frame's text and font.
#pragma once

#include <QDialog>

class TFormEditContent : public QDialog {
  Q_OBJECT

 public:
  explicit TFormEditContent(QWidget* parent = nullptr);
};
