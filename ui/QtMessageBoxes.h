// The program's message boxes shown with Qt's, buttons labelled in Japanese.
#pragma once

#include "platform/MessageBoxes.h"

class QtMessageBoxes : public MessageBoxes {
 public:
  void information(QWidget* parent, const QString& caption, const QString& text) override;
  bool question(QWidget* parent, const QString& caption, const QString& text) override;
};
