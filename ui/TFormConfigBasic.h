// The dialog of the basic settings.
#pragma once

#include <QDialog>

class TFormMain;

class TFormConfigBasic : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  explicit TFormConfigBasic(TFormMain& mainWindow);

 private:
  TFormMain& m_mainWindow;
};
