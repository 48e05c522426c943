// The dialog that edits one frame's text and font.
#pragma once

#include <QDialog>

class TFormMain;

class TFormEditContent : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  explicit TFormEditContent(TFormMain& mainWindow);

 private:
  TFormMain& m_mainWindow;
};
