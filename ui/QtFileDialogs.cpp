// The program's file dialogs shown with Qt's.
#include "ui/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace {

// "caption|*.ext" becomes Qt's "caption (*.ext)".
QString QtFilter(const QString& filter) {
  // Only the first bar splits the text; a filter with no bar at all is handed to Qt unchanged.
  const qsizetype bar = filter.indexOf(u'|');
  if (bar < 0) return filter;
  return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + u')';
}

QString Run(QWidget* parent, const FileDialogSetup& setup, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  // Opening accepts only a file that already exists; saving accepts any name, new or existing.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setDirectory(setup.Folder);
  dialog.setNameFilter(QtFilter(setup.Filter));
  // A name typed without an extension gets DefaultExtension appended by the dialog.
  dialog.setDefaultSuffix(setup.DefaultExtension);
  // A proposed name made of a wildcard only preselects nothing.
  if (!setup.ProposedName.contains(u'*')) dialog.selectFile(setup.ProposedName);
  dialog.setSizeGripEnabled(true);
  // A cancelled dialog, or one that returns no file, gives an empty string, which the callers take
  // as no choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Only the first selected file is returned, with its separators turned into the platform's own.
  return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace

QString QtFileDialogs::openFile(QWidget* parent, const FileDialogSetup& setup) {
  return Run(parent, setup, QFileDialog::AcceptOpen);
}

QString QtFileDialogs::saveFile(QWidget* parent, const FileDialogSetup& setup) {
  return Run(parent, setup, QFileDialog::AcceptSave);
}

QString QtFileDialogs::chooseFolder(QWidget* parent, const QString& caption, const QString& folder) {
  // Qt's folder dialog gives an empty string when it is cancelled.
  return QFileDialog::getExistingDirectory(parent, caption, folder);
}
