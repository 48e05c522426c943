// The file dialogs of the program, behind an interface so that tests can answer them.
#pragma once

#include <QString>

class QWidget;

// How a file dialog opens: its folder, its one filter in the form "caption|*.ext", the extension
// added to a name typed without one, and the file name proposed at first.
struct FileDialogSetup {
  QString Folder;
  QString Filter;
  QString DefaultExtension;
  QString ProposedName;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen existing file, or an empty string when the user cancelled.
  virtual QString openFile(QWidget* parent, const FileDialogSetup& setup) = 0;
  // The chosen file to write, confirmed when it exists already; empty when the user cancelled.
  virtual QString saveFile(QWidget* parent, const FileDialogSetup& setup) = 0;
  // An existing folder chosen starting from folder, or an empty string when the user cancelled.
  virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
};
