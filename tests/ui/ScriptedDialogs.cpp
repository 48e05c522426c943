// Message boxes and file dialogs that answer from a script and remember what they were asked.
#include "ScriptedDialogs.h"

// Each call appends caption and text to Messages in call order, so tests can read the newest one
// with constLast.
void ScriptedMessageBoxes::information(QWidget*, const QString& caption, const QString& text) {
  Messages.append({caption, text});
}

bool ScriptedMessageBoxes::question(QWidget*, const QString& caption, const QString& text) {
  Questions.append({caption, text});
  // Answers are used up front to back, one per question; once the list is empty, every further
  // question gets false.
  return Answers.isEmpty() ? false : Answers.takeFirst();
}

QString ScriptedFileDialogs::openFile(QWidget*, const FileDialogSetup& setup) {
  Opened.append(setup);
  // openFile and saveFile share one Choices queue and one Opened log, so a script mixing both is
  // used up in call order; an empty queue gives a null QString.
  return Choices.isEmpty() ? QString() : Choices.takeFirst();
}

QString ScriptedFileDialogs::saveFile(QWidget*, const FileDialogSetup& setup) {
  Opened.append(setup);
  return Choices.isEmpty() ? QString() : Choices.takeFirst();
}

// Folder choices come from the same Choices queue as the file dialogs.
QString ScriptedFileDialogs::chooseFolder(QWidget*, const QString& caption, const QString&) {
  FolderCaptions.append(caption);
  return Choices.isEmpty() ? QString() : Choices.takeFirst();
}

QColor ScriptedColorDialogs::chooseColor(QWidget*, const QColor& initial) {
  Offered.append(initial);
  // An empty script gives an invalid QColor.
  return Choices.isEmpty() ? QColor() : Choices.takeFirst();
}
