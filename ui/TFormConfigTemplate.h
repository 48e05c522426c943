// The dialog that edits the templates.
#pragma once

#include <QDialog>

class TFormMain;

class TFormConfigTemplate : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  explicit TFormConfigTemplate(TFormMain& mainWindow);

 private:
  TFormMain& m_mainWindow;
};
