// The main window: the command bar, the input panel, the live preview, and the open document.
#include "ui/TFormMain.h"

#include "model/FileIo.h"
#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "model/TThTemplateList.h"
#include "platform/ApplicationTitle.h"
#include "platform/Cp932Text.h"
#include "platform/FontResolver.h"
#include "platform/MessageBoxes.h"
#include "platform/MetafilePainter.h"
#include "platform/ProgramFolders.h"
#include "platform/QtTextMetrics.h"
#include "render/SheetRenderer.h"
#include "ui/CommandBar.h"
#include "ui/InputPanel.h"
#include "ui/MainCommands.h"
#include "ui/PreviewPanel.h"
#include "ui/TFormConfigBasic.h"
#include "ui/TFormConfigLayout.h"
#include "ui/TFormConfigTemplate.h"
#include "ui/TFormEditContent.h"
#include "ui/TFormPrint.h"
#include "ui/TFormSelectTemplate.h"
#include "ui/WindowFonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const char* const WindowStyle = R"(
TFormMain { background: rgb(240, 239, 239); }
QFrame#ImgBGTop {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.7 #faf6f1, stop:1 #f1e8dd);
  border-bottom: 3px solid #b3282d;
}
QLabel#lblWordmark { color: #b3282d; padding-right: 4px; }
QFrame#ImgBGLeftNomal, QWidget#TabSheetCsv { background: #f7f3ee; }
QFrame#ImgBGCsvControl { background: #fffdf9; border: 1px solid #e2d6c6; border-radius: 6px; }
QFrame#PanelPrintBtn { background: #efe6da; border-top: 1px solid #d9c9b4; }
QWidget#PanelEdit { border-right: 1px solid #cbbfae; }
QLabel[heading="true"] { color: #7a1f1f; border-left: 4px solid #b3282d; padding-left: 6px; }
)";

}  // namespace

TFormMain::TFormMain(const QString& dataFolder, const QString& documentsFolder, MessageBoxes& messages,
                     FileDialogs& files, ColorDialogs& colors, PrinterService& printers, QWidget* parent)
    : QWidget(parent),
      m_messages(messages),
      m_files(files),
      m_colors(colors),
      m_printers(printers),
      m_dataFolder(LocalPath(dataFolder)),
      m_fonts(std::make_unique<FontResolver>()),
      m_metrics(std::make_unique<QtTextMetrics>(*m_fonts)),
      m_painter(std::make_unique<MetafilePainter>(*m_fonts)) {
  buildWindow();
  FormCreate(dataFolder, documentsFolder);
}

TFormMain::~TFormMain() {
  m_commands.reset();
  // The dialogs go first: they work on the objects below.
  for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) delete dialog;
  m_previewPanel->setDocument(nullptr);
  m_inputPanel->setDocument(nullptr);
  m_document.reset();
  m_basicConfig.reset();
  m_printConfig.reset();
  m_backGroundImages.reset();
  m_templates.reset();
}

void TFormMain::buildWindow() {
  setObjectName(QStringLiteral("TFormMain"));
  setWindowTitle(ApplicationTitle());
  setMinimumSize(950, 700);
  resize(950, 700);
  setFont(FormFont(24));
  setStyleSheet(QString::fromUtf8(WindowStyle));
  setAttribute(Qt::WA_StyledBackground);

  m_commandBar = new CommandBar(this);
  m_inputPanel = new InputPanel(m_messages, this);
  // Named as the font lists name it, so that the edit dialog shows the brush face selected.
  const QString brush = m_fonts->brushFamily();
  const QString brushFace = u'@' + brush;
  m_inputPanel->setBrushFace(!brush.isEmpty() && QStringToSjis(brushFace).Ok ? brushFace : QString());
  m_previewPanel = new PreviewPanel(*m_painter, this);
  connect(m_inputPanel, &InputPanel::documentEdited, this, &TFormMain::documentEdited);
  connect(m_inputPanel, &InputPanel::lineChanged, this, [this] { RefreshView(false); });
  connect(m_previewPanel, &PreviewPanel::frameMoved, this, &TFormMain::documentEdited);
  connect(m_previewPanel, &PreviewPanel::editRequested, this, &TFormMain::editFrame);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(m_inputPanel);
  body->addWidget(m_previewPanel, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_commandBar);
  layout->addLayout(body, 1);
}

void TFormMain::FormCreate(const QString& dataFolder, const QString& documentsFolder) {
  qApp->installEventFilter(this);
  QDir().mkpath(dataFolder);

  const Cp932Conversion documents = QStringToSjis(documentsFolder);
  m_basicConfig = std::make_unique<TThBasicConfig>(documents.Ok ? documents.Bytes : std::string());
  if (!m_basicConfig->LoadFromFile(m_dataFolder.BasicConfigPath()) && PathExists(m_dataFolder.BasicConfigPath()))
    reportUnreadableAtStart(m_dataFolder.BasicConfigPath(), m_basicConfig->LastError());
  if (!documents.Ok)
    m_unstorableSaveFolder = documentsFolder + (documentsFolder.endsWith(u'/') ? u""_qs : u"/"_qs) + u"Kelvane/"_qs;
  QDir().mkpath(documents.Ok ? SjisToQString(m_basicConfig->DefaultSaveDir()) : m_unstorableSaveFolder);
  if (m_basicConfig->BaseSaveDir.empty() && !documents.Ok)
    m_messages.information(this, ApplicationTitle(),
                           QStringLiteral("保存先のフォルダー「%1」は、名前にShift-JISで表せない文字があるため設定に"
                                          "記録できません。このまま使いますが、基本設定で別の保存先を選べます。")
                               .arg(m_unstorableSaveFolder));

  m_document = std::make_unique<TThNoshiManager>();
  loadStartDocument();

  m_printConfig = std::make_unique<TThPrintConfig>();
  if (!m_printConfig->LoadFromFile(m_dataFolder.PrintConfigPath()) && PathExists(m_dataFolder.PrintConfigPath()))
    reportUnreadableAtStart(m_dataFolder.PrintConfigPath(), m_printConfig->LastError());

  m_backGroundImages = std::make_unique<TThBackGroundImageList>();
  if (!m_backGroundImages->LoadFromFolder(m_dataFolder.BackGroundFolder()))
    m_messages.information(this, ApplicationTitle(), QString::fromStdString(m_backGroundImages->LastError()));

  m_templates = std::make_unique<TThTemplateList>();
  if (!m_templates->LoadFromFile(m_dataFolder.TemplateListPath()) && PathExists(m_dataFolder.TemplateListPath()))
    reportUnreadableAtStart(m_dataFolder.TemplateListPath(), m_templates->LastError());

  SetupFileDialogs(saveFolder());
  m_inputPanel->setDocument(m_document.get());
  m_previewPanel->setDocument(m_document.get());
  RefreshView(false);
  m_modified = false;
}

void TFormMain::loadStartDocument() {
  if (!m_basicConfig->UseStartUpFile) {
    loadDefaultDocument();
    return;
  }
  const std::string path = LocalPath(SjisToQString(m_basicConfig->StartUpFilePath));
  if (m_basicConfig->StartUpFilePath.empty() || !PathExists(path)) {
    m_messages.information(this, ApplicationTitle(),
                           QStringLiteral("起動時に読み込むファイルの読み込みに失敗しました"));
    loadDefaultDocument();
    return;
  }
  if (!m_document->LoadFromFile(path)) {
    // A damaged start-up document would leave an empty sheet: the user hears why and gets the default.
    reportUnreadable(path, m_document->LastError());
    loadDefaultDocument();
  }
}

void TFormMain::loadDefaultDocument() {
  const std::string path = m_dataFolder.DefaultDocumentPath();
  if (m_document->LoadFromFile(path)) return;
  reportUnreadable(path, m_document->LastError());
  // An A4 sheet still takes the title and the names; rendering gives it every kind of frame.
  m_document->PaperConfig.PaperName = "A4";
  m_document->PaperConfig.PaperWidth = 297;
  m_document->PaperConfig.PaperHeight = 210;
}

void TFormMain::reportUnreadable(const std::string& path, const std::string& reason) {
  m_messages.information(
      this, ApplicationTitle(),
      QStringLiteral("「%1」を読み込めませんでした。\n%2")
          .arg(QDir::toNativeSeparators(QFile::decodeName(path.c_str())), QString::fromStdString(reason)));
}

void TFormMain::reportUnreadableAtStart(const std::string& path, const std::string& reason) {
  m_unreadableAtStart.insert(path);
  reportUnreadable(path, reason);
}

bool TFormMain::mayReplace(const std::string& path) {
  if (!m_unreadableAtStart.contains(path)) return true;
  const bool replace = m_messages.question(
      this, ApplicationTitle(),
      QStringLiteral("「%1」は起動時に読み込めなかったファイルです。\n今の内容で置き換えると、元の内容は失われます。"
                     "置き換えますか？")
          .arg(QDir::toNativeSeparators(QFile::decodeName(path.c_str()))));
  if (replace) m_unreadableAtStart.erase(path);
  return replace;
}

void TFormMain::reportUnwritable(const std::string& path, const std::string& reason) {
  m_messages.information(
      this, ApplicationTitle(),
      QStringLiteral("「%1」に保存できませんでした。\n%2")
          .arg(QDir::toNativeSeparators(QFile::decodeName(path.c_str())), QString::fromStdString(reason)));
}

void TFormMain::createDialogs() {
  m_formEditContent = new TFormEditContent(*this);
  m_formConfigBasic = new TFormConfigBasic(*this);
  m_formConfigLayout = new TFormConfigLayout(*this);
  m_formConfigTemplate = new TFormConfigTemplate(*this);
  m_formSelectTemplate = new TFormSelectTemplate(*this);
  m_formPrint = new TFormPrint(*this);
  // The commands open the dialogs, so they come to life with them.
  m_commands = std::make_unique<MainCommands>(*this);
}

void TFormMain::clearSelection() { m_previewPanel->clearSelection(); }

void TFormMain::replaceDocument(std::unique_ptr<TThNoshiManager> document) {
  m_inputPanel->setDocument(document.get());
  m_previewPanel->setDocument(document.get());
  m_document = std::move(document);
}

void TFormMain::OpenStartupDocument(const QString& path) {
  const std::string localPath = LocalPath(path);
  if (path.isEmpty() || !PathExists(localPath)) return;
  if (!m_document->LoadFromFile(localPath)) {
    reportUnreadable(localPath, m_document->LastError());
    return;
  }
  m_previewPanel->clearSelection();
  RefreshView(false);
}

void TFormMain::RefreshView(bool adjust) {
  if (!m_document) return;
  Metafile sheet;
  RenderSheet(*m_document, sheet, *m_metrics, adjust, *m_basicConfig, *m_printConfig, RenderMode::Preview);
  m_previewPanel->setSheet(std::move(sheet));
  m_previewPanel->ShowSelection();
  m_inputPanel->UpdateInputControls();
  if (adjust) m_modified = true;
}

void TFormMain::editFrame(TThStringFrame* frame) {
  if (m_formEditContent != nullptr && frame != nullptr)
    m_formEditContent->Execute(*frame, *m_basicConfig, m_document->DrawMode);
}

void TFormMain::documentEdited() {
  m_modified = true;
  RefreshView(false);
}

QString TFormMain::saveFolder() const {
  return m_basicConfig->BaseSaveDir.empty() ? m_unstorableSaveFolder : SjisToQString(m_basicConfig->BaseSaveDir);
}

void TFormMain::SetupFileDialogs(const QString& folder) {
  const QString base = folder.endsWith(u'/') || folder.isEmpty() ? folder : folder + u'/';
  m_openDialogCsv = {base, QStringLiteral("CSVファイル|*.csv"), QStringLiteral("csv"), base + QStringLiteral("*.csv")};
  m_openDialogNoshiFile = {base, QStringLiteral("ケルヴァンファイル|*.kvd"), QStringLiteral("kvd"),
                           base + QStringLiteral("*.kvd")};
  m_saveDialogNoshiFile = {base, QStringLiteral("ケルヴァンファイル|*.kvd"), QStringLiteral("kvd"),
                           base + QStringLiteral("新しいケルヴァンファイル")};
}

void TFormMain::ApplyFontNameToAll(const std::string& fontName) {
  for (int i = 0; i < m_document->StringFrames.Count(); ++i) m_document->StringFrames.Items(i)->FontName = fontName;
  m_modified = true;
}

void TFormMain::ApplyLineSpaceToAll(std::int32_t lineSpace) {
  for (int i = 0; i < m_document->StringFrames.Count(); ++i) m_document->StringFrames.Items(i)->LineSpace = lineSpace;
  m_modified = true;
}

void TFormMain::ApplyFontBoldToAll(bool bold) {
  for (int i = 0; i < m_document->StringFrames.Count(); ++i) m_document->StringFrames.Items(i)->FontBold = bold;
  m_modified = true;
}

void TFormMain::ApplyFontColorToAll(std::uint32_t color) {
  for (int i = 0; i < m_document->StringFrames.Count(); ++i) m_document->StringFrames.Items(i)->FontColor = color;
  m_modified = true;
}

bool TFormMain::FormCloseQuery() {
  const QString question = m_modified
                               ? QStringLiteral("編集中のデータは保存されていません。保存せず処理を続行しますか？")
                               : QStringLiteral("「%1」を終了してよろしいですか？").arg(ApplicationTitle());
  return m_messages.question(this, ApplicationTitle(), question);
}

void TFormMain::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void TFormMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RefreshView(false);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  // A key reaches the window first and then the focused control; taking it at the window sees each
  // key press once, also when a control passes it on to its parents.
  if (event->type() == QEvent::KeyPress && watched == windowHandle())
    m_previewPanel->NudgeSelectedFrame(static_cast<QKeyEvent*>(event)->key());
  return QWidget::eventFilter(watched, event);
}
