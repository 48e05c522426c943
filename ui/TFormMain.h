// The main window: the command bar, the input panel and the live preview of the session's document.
#pragma once

#include "ui/InputComposition.h"

#include <QWidget>

#include <memory>

class ColorDialogs;
class CommandBar;
class FileDialogs;
class InputPanel;
class MainCommands;
class MessageBoxes;
class NoshiSession;
class PreviewPanel;
class PrinterService;
class QKeyEvent;
class TFormConfigBasic;
class TFormConfigLayout;
class TFormConfigTemplate;
class TFormEditContent;
class TFormPrint;
class TFormSelectTemplate;
class TThStringFrame;

// Shows the session and hands the user's changes to it; every change reaches the screen through
// RefreshView. Questions and file choices go through the injected dialogs.
class TFormMain : public QWidget {
  Q_OBJECT

 public:
  TFormMain(NoshiSession& session, MessageBoxes& messages, FileDialogs& files, ColorDialogs& colors,
            PrinterService& printers, QWidget* parent = nullptr);
  ~TFormMain() override;

  // The six dialogs, made once for the whole run, after the window.
  void createDialogs();
  // Opens the document at path when the file exists; a missing file is passed over in silence.
  void OpenStartupDocument(const QString& path);
  // Redraws the preview from the document and brings the controls up to date; adjust places every
  // frame anew, one step of the history.
  void RefreshView(bool adjust);

  NoshiSession& session() const { return m_session; }
  CommandBar& commandBar() const { return *m_commandBar; }
  InputPanel& inputPanel() const { return *m_inputPanel; }
  PreviewPanel& previewPanel() const { return *m_previewPanel; }
  TFormEditContent& formEditContent() const { return *m_formEditContent; }
  TFormConfigBasic& formConfigBasic() const { return *m_formConfigBasic; }
  TFormConfigLayout& formConfigLayout() const { return *m_formConfigLayout; }
  TFormConfigTemplate& formConfigTemplate() const { return *m_formConfigTemplate; }
  TFormSelectTemplate& formSelectTemplate() const { return *m_formSelectTemplate; }
  TFormPrint& formPrint() const { return *m_formPrint; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Whichever control has the focus: the arrow keys move the selected frame (the key goes on to
  // the control), and the undo keys work on the document's history (they go no further).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  void FormCreate();
  bool FormCloseQuery();
  // Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo; true when key was one of them.
  bool undoKey(const QKeyEvent& key);
  // A left click on a frame of the preview: the edit dialog on it.
  void editFrame(TThStringFrame* frame);

  NoshiSession& m_session;
  MessageBoxes& m_messages;
  FileDialogs& m_files;
  ColorDialogs& m_colors;
  PrinterService& m_printers;

  CommandBar* m_commandBar = nullptr;
  InputPanel* m_inputPanel = nullptr;
  PreviewPanel* m_previewPanel = nullptr;
  TFormEditContent* m_formEditContent = nullptr;
  TFormConfigBasic* m_formConfigBasic = nullptr;
  TFormConfigLayout* m_formConfigLayout = nullptr;
  TFormConfigTemplate* m_formConfigTemplate = nullptr;
  TFormSelectTemplate* m_formSelectTemplate = nullptr;
  TFormPrint* m_formPrint = nullptr;
  MainCommands* m_commands = nullptr;
  InputComposition m_composition;
};
