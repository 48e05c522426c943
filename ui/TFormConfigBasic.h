// The dialog of the basic settings: save folder, start-up document, default font and the inks.
#pragma once

#include "platform/FileDialogs.h"

#include <QDialog>
#include <QStringList>

class ColorSwatch;
class ImageButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class ColorDialogs;
class FileDialogs;
class NoshiSession;
class QToolButton;
class TThBasicConfig;

// Edits the main window's basic settings in place; there is no OK or Cancel. Every change is
// stored at once, basic.dat rewritten and the sheet redrawn; a new default font, bold or line
// spacing is offered to every frame of the open document.
class TFormConfigBasic : public QDialog {
  Q_OBJECT

 public:
  // Works on the session's settings and document; fills the font list.
  TFormConfigBasic(NoshiSession& session, FileDialogs& files, ColorDialogs& colors, QWidget* parent = nullptr);

  // Shows the dialog modally on config, which it edits until it is closed. The result means nothing.
  int Execute(TThBasicConfig& config);
  // The first half of Execute: takes config, prepares the start-up file dialog and fills the
  // controls, without showing.
  void prepare(TThBasicConfig& config);
  // Fills every control from the settings, their signals blocked meanwhile.
  void LoadControls();

 private:
  void buildControls();
  void InputAreaChange(QObject* sender);
  void ShapeFontColorMouseDown(ColorSwatch* sender);
  void pngBtnSelectDirClick();
  void pngBtnSelectStartUpFileClick();
  void pngBtnResetClick();
  void prepareStartUpFileDialog();
  // Writes basic.dat; a failure is told to the user, and the settings in memory stay as they are.
  void saveSettings();
  // Offers a changed default to every frame of the open document; true when the user took it.
  bool offerToAllFrames(QObject* sender);
  // A chosen path must survive code page 932, the settings' encoding; otherwise the user is told.
  bool acceptsPath(const QString& path);
  int scaled(int pixels) const;

  NoshiSession& m_session;
  FileDialogs& m_files;
  ColorDialogs& m_colors;
  TThBasicConfig* m_config = nullptr;
  double m_scale = 1;
  FileDialogSetup m_openDialogNoshiFile;

  QLineEdit* m_baseSaveDir = nullptr;
  QLineEdit* m_startUpFilePath = nullptr;
  QCheckBox* m_useStartUpFile = nullptr;
  QCheckBox* m_useConvertHan2Zen = nullptr;
  QComboBox* m_fontList = nullptr;
  QStringList m_fontNames;  // the font list's items
  QComboBox* m_lineSpace = nullptr;
  QToolButton* m_fontBold = nullptr;
  ColorSwatch* m_fontColorHappy = nullptr;
  ColorSwatch* m_fontColorSad = nullptr;
  ColorSwatch* m_fontColorEtc = nullptr;
  ImageButton* m_selectDir = nullptr;
  ImageButton* m_selectStartUpFile = nullptr;
  ImageButton* m_reset = nullptr;
};
