// The dialog that makes a sheet from a template.
#pragma once

#include <QDialog>

class TFormMain;

class TFormSelectTemplate : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  explicit TFormSelectTemplate(TFormMain& mainWindow);

 private:
  TFormMain& m_mainWindow;
};
