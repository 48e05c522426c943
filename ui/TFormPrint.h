// The print dialog with its preview.
#pragma once

#include <QDialog>

class TFormMain;

class TFormPrint : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  explicit TFormPrint(TFormMain& mainWindow);

 private:
  TFormMain& m_mainWindow;
};
