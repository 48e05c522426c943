// The running program's state behind the windows.
#include "ui/NoshiSession.h"

#include "model/FileIo.h"
#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "model/TThTemplateList.h"
#include "platform/Cp932QString.h"
#include "platform/FontResolver.h"
#include "platform/LocalPathQString.h"
#include "platform/MetafilePainter.h"
#include "platform/ProgramFolders.h"
#include "platform/QtTextMetrics.h"
#include "platform/Utf8QString.h"
#include "render/SheetRenderer.h"
#include "ui/StandardMessages.h"

#include <QDir>
#include <QFileInfo>

// The font resolver is declared before the text metrics and the metafile painter, so it is built
// first and both can share it. The basic config starts with empty save-folder text, so every
// accessor works even before loadAtStart runs.
NoshiSession::NoshiSession(const QString& dataFolder, const QString& documentsFolder, MessageBoxes& messages)
    : m_messages(messages),
      m_dataFolder(QStringToLocalPath(dataFolder)),
      m_recentDocuments(m_dataFolder.RecentDocumentsPath()),
      m_documentsFolder(documentsFolder),
      m_fonts(std::make_unique<FontResolver>()),
      m_metrics(std::make_unique<QtTextMetrics>(*m_fonts)),
      m_painter(std::make_unique<MetafilePainter>(*m_fonts)),
      m_document(std::make_unique<TThNoshiManager>()),
      m_basicConfig(std::make_unique<TThBasicConfig>(Cp932Text())),
      m_printConfig(std::make_unique<TThPrintConfig>()),
      m_backGroundImages(std::make_unique<TThBackGroundImageList>()),
      m_templates(std::make_unique<TThTemplateList>()) {
  // The history starts from the document as built, so it is not modified; loadAtStart resets it
  // again once the start-up document is read. Undo and redo emit changed, the same signal as user
  // edits, so every view redraws the same way.
  m_history.reset(*m_document);
  connect(&m_history, &DocumentHistory::restored, this, &NoshiSession::changed);
}

NoshiSession::~NoshiSession() = default;

void NoshiSession::loadAtStart(QWidget* window) {
  // The data folder is created before anything is read from it, so files written into it later
  // have a folder.
  QDir().mkpath(LocalPathToQString(m_dataFolder.Path()));

  // A documents folder whose name the settings file cannot hold gives no default save folder, never
  // a relative one: it is used for this run and the user hears why it is not stored.
  const Cp932Encoding documents = QStringToCp932(m_documentsFolder);
  // The config is rebuilt with the documents folder as its default save text, or empty text when
  // the name has no code page 932 form, and the settings file then loads over it. A missing
  // settings file is not reported; only one that exists but cannot be read is.
  m_basicConfig = std::make_unique<TThBasicConfig>(documents ? *documents.text() : Cp932Text());
  if (!m_basicConfig->LoadFromFile(m_dataFolder.BasicConfigPath()) && PathExists(m_dataFolder.BasicConfigPath()))
    reportUnreadableAtStart(m_dataFolder.BasicConfigPath(), m_basicConfig->LastError(), window);
  // Example: a documents folder "/home/u/Docs" gives "/home/u/Docs/Kelvane/", and "/home/u/Docs/"
  // gives the same without a doubled slash.
  if (!documents)
    m_unstorableSaveFolder =
        m_documentsFolder + (m_documentsFolder.endsWith(u'/') ? u""_qs : u"/"_qs) + u"Kelvane/"_qs;
  // The save folder is made to exist before any dialog starts in it: DefaultSaveDir when the name
  // can be stored, otherwise the folder kept for this run.
  QDir().mkpath(documents ? Cp932ToQString(m_basicConfig->DefaultSaveDir()) : m_unstorableSaveFolder);
  // The message is skipped when the settings file supplied a stored BaseSaveDir, because
  // saveFolder then returns that folder instead.
  if (m_basicConfig->BaseSaveDir.empty() && !documents)
    Inform(m_messages, window,
           QStringLiteral("保存先のフォルダー「%1」は、名前にShift-JISで表せない文字があるため設定に"
                          "記録できません。このまま使いますが、基本設定で別の保存先を選べます。")
               .arg(m_unstorableSaveFolder));

  m_recentDocuments.Load();
  loadStartDocument(window);

  // As with the basic settings, the print settings are reported only when the file exists but
  // cannot be read.
  if (!m_printConfig->LoadFromFile(m_dataFolder.PrintConfigPath()) && PathExists(m_dataFolder.PrintConfigPath()))
    reportUnreadableAtStart(m_dataFolder.PrintConfigPath(), m_printConfig->LastError(), window);

  // Any failure to read the backgrounds is reported, but the folder is not added to the set that
  // mayReplace checks.
  if (!m_backGroundImages->LoadFromFolder(m_dataFolder.BackGroundFolder()))
    Inform(m_messages, window, Utf8ToQString(m_backGroundImages->LastError()));

  if (!m_templates->LoadFromFile(m_dataFolder.TemplateListPath()) && PathExists(m_dataFolder.TemplateListPath()))
    reportUnreadableAtStart(m_dataFolder.TemplateListPath(), m_templates->LastError(), window);

  // saveFolder is read only after the settings have loaded, so a stored BaseSaveDir decides where
  // the dialogs start.
  SetupFileDialogs(saveFolder());
  // The first drawing places the frames; that is the document as opened, not a change.
  renderPreview(false);
  // The reset comes after the placing render, so the frames it placed are part of the baseline and
  // a fresh start is not modified.
  m_history.reset(*m_document);
}

void NoshiSession::loadStartDocument(QWidget* window) {
  if (!m_basicConfig->UseStartUpFile) {
    loadDefaultDocument(window);
    return;
  }
  // The stored path is code page 932 text. An empty path and a missing file get the same message
  // and the same fallback.
  const LocalPath path = QStringToLocalPath(Cp932ToQString(m_basicConfig->StartUpFilePath));
  if (m_basicConfig->StartUpFilePath.empty() || !PathExists(path)) {
    Inform(m_messages, window, QStringLiteral("起動時に読み込むファイルの読み込みに失敗しました"));
    loadDefaultDocument(window);
    return;
  }
  if (!m_document->LoadFromFile(path)) {
    // A damaged start-up document would leave an empty sheet: the user hears why and gets the default.
    ReportUnreadable(m_messages, window, path, m_document->LastError());
    loadDefaultDocument(window);
  }
}

void NoshiSession::loadDefaultDocument(QWidget* window) {
  const LocalPath path = m_dataFolder.DefaultDocumentPath();
  // Once the default document loads, nothing more is needed.
  if (m_document->LoadFromFile(path)) return;
  ReportUnreadable(m_messages, window, path, m_document->LastError());
  // An A4 sheet still takes the title and the names; rendering gives it every kind of frame.
  m_document->PaperConfig.PaperName = Cp932Text("A4");
  m_document->PaperConfig.PaperWidth = 297;
  m_document->PaperConfig.PaperHeight = 210;
}

void NoshiSession::reportUnreadableAtStart(const LocalPath& path, const Utf8Text& reason, QWidget* window) {
  // The path is recorded before the message, so any later attempt to write that file goes through
  // mayReplace's question.
  m_unreadableAtStart.insert(path);
  ReportUnreadable(m_messages, window, path, reason);
}

bool NoshiSession::mayReplace(const LocalPath& path, QWidget* window) {
  // Paths that were read at start, or never tried, may be written without asking.
  if (!m_unreadableAtStart.contains(path)) return true;
  const bool replace = Ask(
      m_messages, window,
      QStringLiteral("「%1」は起動時に読み込めなかったファイルです。\n今の内容で置き換えると、元の内容は失われます。"
                     "置き換えますか？")
          .arg(QDir::toNativeSeparators(LocalPathToQString(path))));
  // Once the user agrees, the path leaves the set, so a second save of the same file does not ask
  // again.
  if (replace) m_unreadableAtStart.erase(path);
  return replace;
}

void NoshiSession::documentChanged(DocumentChange change) {
  // The step is recorded before changed is emitted, so a view that reads the history while
  // redrawing already sees it.
  m_history.record(change);
  emit changed();
}

void NoshiSession::placeFramesAnew(DocumentChange change) {
  // Rendering with adjust moves the frames in the document itself, and only then is the step
  // recorded, so it holds the new positions.
  renderPreview(true);
  documentChanged(change);
}

Metafile NoshiSession::renderPreview(bool adjust) {
  Metafile sheet;
  RenderSheet(*m_document, sheet, *m_metrics, adjust, *m_basicConfig, *m_printConfig, RenderMode::Preview);
  // A plain drawing hands the history the frames as it left them, so placements made only by
  // drawing are not counted as the user's changes.
  if (!adjust) m_history.takeRenderedFrames();
  return sheet;
}

bool NoshiSession::openDocument(const LocalPath& path, QWidget* window) {
  if (!m_document->LoadFromFile(path)) {
    ReportUnreadable(m_messages, window, path, m_document->LastError());
    return false;
  }
  // As at start, the first drawing places the frames before the reset, so opening a document does
  // not leave it modified.
  renderPreview(false);
  m_history.reset(*m_document);
  rememberDocument(path);
  // documentReplaced comes before changed, so views drop selections that point into the old
  // document before they redraw.
  emit documentReplaced();
  emit changed();
  return true;
}

bool NoshiSession::saveDocument(const LocalPath& path, QWidget* window) {
  // On failure markSaved is skipped, so isModified keeps its earlier answer.
  if (!m_document->SaveToFile(path)) {
    ReportUnwritable(m_messages, window, path, m_document->LastError());
    return false;
  }
  m_history.markSaved();
  rememberDocument(path);
  return true;
}

void NoshiSession::rememberDocument(const LocalPath& path) {
  // The list only saves a trip through the file dialog: a list that cannot be written is not worth
  // a message, and stays in memory for this run.
  // A path given on the command line may be relative to a folder the next run does not start in.
  const QString absolute = QFileInfo(LocalPathToQString(path)).absoluteFilePath();
  Utf8Text error;
  (void)m_recentDocuments.Add(QStringToLocalPath(absolute), error);
}

void NoshiSession::replaceDocument(std::unique_ptr<TThNoshiManager> document) {
  // The move destroys the old document, so anything still holding a reference into it must react
  // to documentReplaced. No changed is emitted here.
  m_document = std::move(document);
  m_history.reset(*m_document);
  emit documentReplaced();
}

QString NoshiSession::saveFolder() const {
  // When BaseSaveDir is empty and the documents folder could be stored, both are empty and the
  // result is an empty string.
  return m_basicConfig->BaseSaveDir.empty() ? m_unstorableSaveFolder : Cp932ToQString(m_basicConfig->BaseSaveDir);
}

void NoshiSession::SetupFileDialogs(const QString& folder) {
  // Example: "/a/b" becomes "/a/b/", and an empty folder stays empty instead of becoming "/". Each
  // setup holds the folder, the filter as "label|pattern", the default extension and the starting
  // name.
  const QString base = folder.endsWith(u'/') || folder.isEmpty() ? folder : folder + u'/';
  m_openDialogCsv = {base, QStringLiteral("CSVファイル|*.csv"), QStringLiteral("csv"), base + QStringLiteral("*.csv")};
  m_openDialogNoshiFile = {base, QStringLiteral("ケルヴァンファイル|*.kvd"), QStringLiteral("kvd"),
                           base + QStringLiteral("*.kvd")};
  m_saveDialogNoshiFile = {base, QStringLiteral("ケルヴァンファイル|*.kvd"), QStringLiteral("kvd"),
                           base + QStringLiteral("新しいケルヴァンファイル")};
}
