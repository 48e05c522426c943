// The commands of the main window: its command bar, the panel's buttons and their shortcuts.
#pragma once

#include <QObject>

class CommandBar;
class FileDialogs;
class InputPanel;
class NoshiSession;
class QString;
class QWidget;
class TFormConfigBasic;
class TFormConfigLayout;
class TFormConfigTemplate;
class TFormPrint;
class TFormSelectTemplate;

// What the commands work with besides the session: the window they belong to, its buttons, and the
// dialogs they open.
struct MainCommandTargets {
  QWidget& Window;
  CommandBar& Bar;
  InputPanel& Panel;
  FileDialogs& Files;
  TFormSelectTemplate& SelectTemplate;
  TFormConfigLayout& ConfigLayout;
  TFormConfigBasic& ConfigBasic;
  TFormConfigTemplate& ConfigTemplate;
  TFormPrint& Print;
};

// Each command works on the session and ends with one step of the document's history, which
// redraws the window. A file that cannot be read or written is named to the user and changes nothing.
class MainCommands : public QObject {
  Q_OBJECT

 public:
  MainCommands(NoshiSession& session, const MainCommandTargets& targets, QObject* parent);

  void pngBtnNewClick();
  void pngBtnOpenClick();
  void pngBtnSaveClick();
  void pngBtnLoadCsvFileClick();
  void pngBtnClearCsvClick();
  void pngBtnSelectNoshiTemplateClick();
  void pngBtnChangeBGImageClick();
  void pngBtnChangePenColorClick();
  void pngBtnAdjustStrFrameClick();
  void pngBtnConfigLayoutClick();
  void pngBtnConfigBasicClick();
  void pngBtnConfigNoshiTemplateClick();
  void pngBtnManualClick();
  void pngBtnPrintClick();
  // The hidden maintenance commands that write the data folder's default files.
  void BtnSaveDebugFileClick();
  void BtnMakeDataClick();
  // A file dropped on the window: a document opens as 開く opens it, a CSV file loads as
  // CSVファイル読込 loads it and shows CSV mode; any other file is refused with a word why.
  void openDroppedFile(const QString& path);

 private:
  // Opens the document at path once unsaved changes may be dropped.
  void openDocumentFile(const QString& path);
  // Loads the CSV file at path into the table; false, with the user told why, when it cannot.
  bool loadCsvFile(const QString& path);
  // The menu of the documents used last, those that still exist.
  void fillRecentDocumentsMenu();
  // True when there are no unsaved changes or the user agrees to drop them.
  bool unsavedDataQuestion();
  void saveDefaultFiles();
  void connectButtons();

  NoshiSession& m_session;
  MainCommandTargets m_targets;
};
