// The dialog of the frame layout settings.
#pragma once

#include <QDialog>

class TFormMain;

class TFormConfigLayout : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  explicit TFormConfigLayout(TFormMain& mainWindow);

 private:
  TFormMain& m_mainWindow;
};
