// The program's file dialogs shown with Qt's.
#pragma once

#include "platform/FileDialogs.h"

// Implements FileDialogs with Qt's file dialog; each call runs a modal dialog and returns an empty
// string when cancelled.
class QtFileDialogs : public FileDialogs {
 public:
  QString openFile(QWidget* parent, const FileDialogSetup& setup) override;
  QString saveFile(QWidget* parent, const FileDialogSetup& setup) override;
  QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;
};
