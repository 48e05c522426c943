// File dialogs that answer at once with the file a benchmark chose, as a user's quick click would.
#pragma once

#include "platform/FileDialogs.h"

class ChosenFileDialogs : public FileDialogs {
 public:
  QString openFile(QWidget* parent, const FileDialogSetup& setup) override;
  QString saveFile(QWidget* parent, const FileDialogSetup& setup) override;
  QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;

  QString Choice;
};
