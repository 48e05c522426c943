// Message boxes and file dialogs that answer from a script and remember what they were asked.
#pragma once

#include "platform/ColorDialogs.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"

#include <QList>
#include <QStringList>

class ScriptedMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    QString Caption;
    QString Text;
  };

  void information(QWidget* parent, const QString& caption, const QString& text) override;
  // Takes the next scripted answer; a question nobody scripted is answered No.
  bool question(QWidget* parent, const QString& caption, const QString& text) override;

  QList<bool> Answers;
  QList<Shown> Messages;
  QList<Shown> Questions;
};

class ScriptedFileDialogs : public FileDialogs {
 public:
  QString openFile(QWidget* parent, const FileDialogSetup& setup) override;
  QString saveFile(QWidget* parent, const FileDialogSetup& setup) override;
  QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;

  // The files or folders chosen in turn; an empty script cancels.
  QStringList Choices;
  QList<FileDialogSetup> Opened;
  QStringList FolderCaptions;
};

class ScriptedColorDialogs : public ColorDialogs {
 public:
  // Takes the next scripted colour; an empty script cancels.
  QColor chooseColor(QWidget* parent, const QColor& initial) override;

  QList<QColor> Choices;
  QList<QColor> Offered;
};
