// The running program's state behind the windows: the document and its history, the settings, the
// templates, the backgrounds, the folders, and the fonts the sheet is drawn with.
#pragma once

#include "model/DataFolder.h"
#include "model/RecentDocuments.h"
#include "platform/FileDialogs.h"
#include "render/Metafile.h"
#include "ui/DocumentChange.h"
#include "ui/DocumentHistory.h"

#include <QObject>

#include <memory>
#include <set>

class FontResolver;
class MessageBoxes;
class MetafilePainter;
class QWidget;
class QtTextMetrics;
class TThBackGroundImageList;
class TThBasicConfig;
class TThNoshiManager;
class TThPrintConfig;
class TThTemplateList;

// Not a widget: the windows show it and change it, and a dialog's tests need nothing else.
// Questions and reports go through messages, with the window that asks as their parent.
class NoshiSession : public QObject {
  Q_OBJECT

 public:
  // dataFolder holds the settings, templates and backgrounds; documentsFolder is the user's
  // documents folder, below which the default save folder lies.
  NoshiSession(const QString& dataFolder, const QString& documentsFolder, MessageBoxes& messages);
  ~NoshiSession() override;

  // Reads the settings, the start-up document, the print settings, the backgrounds and the
  // templates, telling the user (over window) of each file that could not be read.
  void loadAtStart(QWidget* window);

  TThNoshiManager& document() const { return *m_document; }
  TThBasicConfig& basicConfig() const { return *m_basicConfig; }
  TThPrintConfig& printConfig() const { return *m_printConfig; }
  TThBackGroundImageList& backGroundImages() const { return *m_backGroundImages; }
  TThTemplateList& templates() const { return *m_templates; }
  const DataFolder& dataFolder() const { return m_dataFolder; }
  DocumentHistory& history() { return m_history; }
  FontResolver& fonts() const { return *m_fonts; }
  QtTextMetrics& textMetrics() const { return *m_metrics; }
  MetafilePainter& metafilePainter() const { return *m_painter; }
  MessageBoxes& messages() const { return m_messages; }
  // The documents opened or saved last, newest first; each open and save puts its file first.
  RecentDocuments& recentDocuments() { return m_recentDocuments; }

  // The user changed the document: one step of the history, then every view redraws.
  void documentChanged(DocumentChange change);
  // A setting that changes how the sheet is drawn, not the document: every view redraws.
  void settingsChanged() { emit changed(); }
  bool isModified() const { return m_history.isModified(); }
  // Places every frame anew (自動調整), as one step of the history recorded as change.
  void placeFramesAnew(DocumentChange change);
  // The sheet as the preview shows it; adjust places every frame anew.
  Metafile renderPreview(bool adjust);
  // Opens the document at path in place of the open one with a fresh history; on failure the user
  // hears why (over window) and nothing changes.
  bool openDocument(const LocalPath& path, QWidget* window);
  bool saveDocument(const LocalPath& path, QWidget* window);
  // Takes document in place of the open one, with a fresh history; the caller redraws.
  void replaceDocument(std::unique_ptr<TThNoshiManager> document);

  // Whether a settings or template file may be written: one that could not be read at start is
  // replaced only when the user, told that its old contents will be lost, agrees.
  bool mayReplace(const LocalPath& path, QWidget* window);
  // Where documents and PDF files are saved: the stored folder, or, when the documents folder's
  // name cannot be stored as code page 932 text, that folder for this run.
  QString saveFolder() const;
  // The file dialogs start in folder.
  void SetupFileDialogs(const QString& folder);
  const FileDialogSetup& OpenDialogNoshiFile() const { return m_openDialogNoshiFile; }
  const FileDialogSetup& SaveDialogNoshiFile() const { return m_saveDialogNoshiFile; }
  const FileDialogSetup& OpenDialogCsv() const { return m_openDialogCsv; }

 signals:
  // The document changed, by the user or by undo and redo: every view shows it anew.
  void changed();
  // Another document took the open one's place: nothing selected in the old one applies.
  void documentReplaced();

 private:
  void loadStartDocument(QWidget* window);
  void loadDefaultDocument(QWidget* window);
  void reportUnreadableAtStart(const LocalPath& path, const Utf8Text& reason, QWidget* window);
  void rememberDocument(const LocalPath& path);

  MessageBoxes& m_messages;
  DataFolder m_dataFolder;
  RecentDocuments m_recentDocuments;
  QString m_documentsFolder;
  QString m_unstorableSaveFolder;  // empty when the documents folder can be stored
  // Settings and template files that could not be read at start, until the user agrees to replace one.
  std::set<LocalPath> m_unreadableAtStart;
  FileDialogSetup m_openDialogNoshiFile;
  FileDialogSetup m_saveDialogNoshiFile;
  FileDialogSetup m_openDialogCsv;

  std::unique_ptr<FontResolver> m_fonts;
  std::unique_ptr<QtTextMetrics> m_metrics;
  std::unique_ptr<MetafilePainter> m_painter;
  std::unique_ptr<TThNoshiManager> m_document;
  std::unique_ptr<TThBasicConfig> m_basicConfig;
  std::unique_ptr<TThPrintConfig> m_printConfig;
  std::unique_ptr<TThBackGroundImageList> m_backGroundImages;
  std::unique_ptr<TThTemplateList> m_templates;
  DocumentHistory m_history;
};
