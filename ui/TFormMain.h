// The main window: the command bar, the input panel, the live preview, and the open document.
#pragma once

#include "model/DataFolder.h"
#include "platform/FileDialogs.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class ColorDialogs;
class CommandBar;
class FontResolver;
class InputPanel;
class MainCommands;
class MessageBoxes;
class MetafilePainter;
class PreviewPanel;
class PrinterService;
class QtTextMetrics;
class TFormConfigBasic;
class TFormConfigLayout;
class TFormConfigTemplate;
class TFormEditContent;
class TFormPrint;
class TFormSelectTemplate;
class TThBackGroundImageList;
class TThBasicConfig;
class TThNoshiManager;
class TThPrintConfig;
class TThStringFrame;
class TThTemplateList;

// Owns the one open document and the settings read at start-up; every change reaches the screen
// through RefreshView. Questions and file choices go through the injected dialogs.
class TFormMain : public QWidget {
  Q_OBJECT

 public:
  // dataFolder holds the settings, templates and backgrounds; documentsFolder is the user's
  // documents folder, below which the default save folder lies. Both end with "/".
  TFormMain(const QString& dataFolder, const QString& documentsFolder, MessageBoxes& messages, FileDialogs& files,
            ColorDialogs& colors, PrinterService& printers, QWidget* parent = nullptr);
  ~TFormMain() override;

  // The six dialogs, made once for the whole run, after the window.
  void createDialogs();
  // Opens the document at path when the file exists; a missing file is passed over in silence.
  void OpenStartupDocument(const QString& path);
  // Redraws the preview from the document and brings the controls up to date; adjust places every
  // frame anew and marks the document modified.
  void RefreshView(bool adjust);
  void SetupFileDialogs(const QString& folder);

  // Each sets one field on every frame and marks the document modified; the caller redraws.
  void ApplyFontNameToAll(const std::string& fontName);
  void ApplyLineSpaceToAll(std::int32_t lineSpace);
  void ApplyFontBoldToAll(bool bold);
  void ApplyFontColorToAll(std::uint32_t color);

  TThNoshiManager& Document() const { return *m_document; }
  TThBasicConfig& BasicConfig() const { return *m_basicConfig; }
  TThPrintConfig& PrintConfig() const { return *m_printConfig; }
  TThBackGroundImageList& BackGroundImages() const { return *m_backGroundImages; }
  TThTemplateList& Templates() const { return *m_templates; }
  const DataFolder& dataFolder() const { return m_dataFolder; }
  bool Modified() const { return m_modified; }
  void setModified(bool modified) { m_modified = modified; }
  // Forgets the frame selected in the preview, which a new document's frames do not include.
  void clearSelection();
  // Takes document in place of the open one, the selection forgotten.
  void replaceDocument(std::unique_ptr<TThNoshiManager> document);
  // Tells the user that the file at path could not be read or written, and why.
  void reportUnreadable(const std::string& path, const std::string& reason);
  // Whether a settings or template file may be written: one that could not be read at start is
  // replaced only when the user, told that its old contents will be lost, agrees.
  bool mayReplace(const std::string& path);
  void reportUnwritable(const std::string& path, const std::string& reason);

  CommandBar& commandBar() const { return *m_commandBar; }
  InputPanel& inputPanel() const { return *m_inputPanel; }
  TFormConfigBasic& formConfigBasic() const { return *m_formConfigBasic; }
  TFormConfigLayout& formConfigLayout() const { return *m_formConfigLayout; }
  TFormConfigTemplate& formConfigTemplate() const { return *m_formConfigTemplate; }
  TFormSelectTemplate& formSelectTemplate() const { return *m_formSelectTemplate; }
  TFormPrint& formPrint() const { return *m_formPrint; }
  MessageBoxes& messageBoxes() const { return m_messages; }
  FileDialogs& fileDialogs() const { return m_files; }
  // Where documents and PDF files are saved: the stored folder, or, when the documents folder's
  // name cannot be stored as code page 932 text, that folder for this run.
  QString saveFolder() const;
  ColorDialogs& colorDialogs() const { return m_colors; }
  PrinterService& printerService() const { return m_printers; }
  FontResolver& fonts() const { return *m_fonts; }
  MetafilePainter& metafilePainter() const { return *m_painter; }
  QtTextMetrics& textMetrics() const { return *m_metrics; }
  const FileDialogSetup& OpenDialogNoshiFile() const { return m_openDialogNoshiFile; }
  const FileDialogSetup& SaveDialogNoshiFile() const { return m_saveDialogNoshiFile; }
  const FileDialogSetup& OpenDialogCsv() const { return m_openDialogCsv; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The arrow keys move the selected frame, whichever control has the focus; the key goes on to it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  void FormCreate(const QString& dataFolder, const QString& documentsFolder);
  void loadStartDocument();
  void loadDefaultDocument();
  void reportUnreadableAtStart(const std::string& path, const std::string& reason);
  bool FormCloseQuery();
  void documentEdited();
  // A left click on a frame of the preview: the edit dialog on it.
  void editFrame(TThStringFrame* frame);

  MessageBoxes& m_messages;
  FileDialogs& m_files;
  ColorDialogs& m_colors;
  PrinterService& m_printers;
  DataFolder m_dataFolder;
  bool m_modified = false;
  QString m_unstorableSaveFolder;  // empty when the documents folder can be stored
  // Settings and template files that could not be read at start, until the user agrees to replace one.
  std::set<std::string> m_unreadableAtStart;
  FileDialogSetup m_openDialogNoshiFile;
  FileDialogSetup m_saveDialogNoshiFile;
  FileDialogSetup m_openDialogCsv;

  std::unique_ptr<FontResolver> m_fonts;
  std::unique_ptr<QtTextMetrics> m_metrics;
  std::unique_ptr<MetafilePainter> m_painter;
  // Made at start-up and freed at exit in the order they are declared.
  std::unique_ptr<TThNoshiManager> m_document;
  std::unique_ptr<TThBasicConfig> m_basicConfig;
  std::unique_ptr<TThPrintConfig> m_printConfig;
  std::unique_ptr<TThBackGroundImageList> m_backGroundImages;
  std::unique_ptr<TThTemplateList> m_templates;

  CommandBar* m_commandBar = nullptr;
  InputPanel* m_inputPanel = nullptr;
  PreviewPanel* m_previewPanel = nullptr;
  TFormEditContent* m_formEditContent = nullptr;
  TFormConfigBasic* m_formConfigBasic = nullptr;
  TFormConfigLayout* m_formConfigLayout = nullptr;
  TFormConfigTemplate* m_formConfigTemplate = nullptr;
  TFormSelectTemplate* m_formSelectTemplate = nullptr;
  TFormPrint* m_formPrint = nullptr;
  std::unique_ptr<MainCommands> m_commands;
};
