// The commands of the main window: its command bar, the panel's buttons and their shortcuts.
#pragma once

#include <QObject>

class TFormMain;

// Each command works on the main window's document, settings and dialogs and ends with the view
// redrawn. A file that cannot be read or written is named to the user and changes nothing.
class MainCommands : public QObject {
  Q_OBJECT

 public:
  explicit MainCommands(TFormMain& mainWindow);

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

 private:
  // True when there are no unsaved changes or the user agrees to drop them.
  bool unsavedDataQuestion();
  void saveDefaultFiles();
  void connectButtons();

  TFormMain& m_mainWindow;
};
