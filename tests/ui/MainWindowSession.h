// A main window on a data folder of its own, with scripted dialogs, for the window tests.
#pragma once

#include "common/LocalPath.h"

#include "ScriptedDialogs.h"
#include "ScriptedPrinters.h"

#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class NoshiSession;
class PrinterService;
class QDialog;
class TFormMain;
class TThNoshiManager;
class TThStringFrame;

class MainWindowSession {
 public:
  // A data folder filled with the factory files, and a documents folder, both empty of settings.
  // rootName: the name of the folder that holds both, with XXXXXX where it is made unique.
  explicit MainWindowSession(const QString& rootName = QStringLiteral("kelvane-XXXXXX"));
  ~MainWindowSession();

  // Makes the session and the window with its dialogs and shows it; printers stands in for the
  // scripted printers.
  TFormMain& start(PrinterService* printers = nullptr);
  // Makes the session alone, its files read, for a dialog's tests.
  NoshiSession& startSession();
  TFormMain& window() const { return *m_window; }
  NoshiSession& session() const { return *m_session; }

  QString documentsFolder() const;
  LocalPath dataPath(const char* name) const;
  // A document file in the documents folder: the factory default document changed by edit.
  QString writeDocument(const QString& name, const std::function<void(TThNoshiManager&)>& edit) const;
  // A CSV file of these bytes in the documents folder; its path as the file system's bytes.
  LocalPath writeCsv(const QString& name, const std::string& bytes) const;

  QWidget* widget(const char* objectName) const;
  // The session document's frame of that kind, and its centre in the preview's pixels.
  TThStringFrame& frameOf(std::uint8_t kind) const;
  QPoint centreOf(const TThStringFrame& frame) const;
  template <typename T>
  T* find(const char* objectName) const {
    return qobject_cast<T*>(widget(objectName));
  }
  // Text committed by the input method into the focused control, as a Japanese user types it.
  static void commitText(QWidget* control, const QString& text);
  // Runs action, which opens a modal dialog; as soon as the dialog shows, whileOpen looks at it and
  // the dialog is closed. False when action opened no modal dialog.
  static bool whileModal(const std::function<void()>& action, const std::function<void(QDialog&)>& whileOpen);
  // A left click in the middle of the named button.
  void click(const char* objectName) const;
  // The window as it looks, into the tests' output folder.
  void saveScreenshot(const QString& fileName) const;
  // Any window or dialog as it looks, into the tests' output folder.
  static void saveScreenshot(QWidget& widget, const QString& fileName);
  // The control of that objectName inside parent; a control that is not there ends the test run.
  template <typename T>
  static T* childOf(const QObject& parent, const QString& objectName) {
    T* found = parent.findChild<T*>(objectName);
    if (found == nullptr) qFatal("no control %s", qPrintable(objectName));
    return found;
  }

  ScriptedMessageBoxes messages;
  ScriptedFileDialogs files;
  ScriptedColorDialogs colors;
  ScriptedPrinters printers;

 private:
  QTemporaryDir m_root;
  std::unique_ptr<NoshiSession> m_session;
  std::unique_ptr<TFormMain> m_window;
};
