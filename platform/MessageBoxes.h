// The message boxes of the program, behind an interface so that tests can answer them.
#pragma once

#include <QString>

class QWidget;

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A message with an OK button only.
  virtual void information(QWidget* parent, const QString& caption, const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool question(QWidget* parent, const QString& caption, const QString& text) = 0;
};
