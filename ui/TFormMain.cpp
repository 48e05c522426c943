// The main window: the command bar, the input panel, the live preview, and the open document.
#include "ui/TFormMain.h"

#include "model/FileIo.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "platform/ApplicationTitle.h"
#include "platform/Cp932QString.h"
#include "platform/FontResolver.h"
#include "platform/LocalPathQString.h"
#include "platform/ProgramFolders.h"
#include "ui/CommandBar.h"
#include "ui/FileDropFilter.h"
#include "ui/InputPanel.h"
#include "ui/MainCommands.h"
#include "ui/NoshiSession.h"
#include "ui/PreviewPanel.h"
#include "ui/StandardMessages.h"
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
#include <QGuiApplication>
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

bool IsRedoKey(const QKeyEvent& key) {
  const QKeyCombination combination = key.keyCombination();
  return key.matches(QKeySequence::Redo) || combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
         combination == (Qt::CTRL | Qt::Key_Y);
}

bool IsUndoKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::Undo) || key.keyCombination() == (Qt::CTRL | Qt::Key_Z);
}

}  // namespace

TFormMain::TFormMain(NoshiSession& session, MessageBoxes& messages, FileDialogs& files, ColorDialogs& colors,
                     PrinterService& printers, QWidget* parent)
    : QWidget(parent), m_session(session), m_messages(messages), m_files(files), m_colors(colors), m_printers(printers) {
  buildWindow();
  FormCreate();
}

TFormMain::~TFormMain() {
  // The dialogs go with the window's children; no key may reach the filter while they do.
  qApp->removeEventFilter(this);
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
  const QString brush = m_session.fonts().brushFamily();
  const QString brushFace = u'@' + brush;
  m_inputPanel->setBrushFace(!brush.isEmpty() && QStringToCp932(brushFace) ? brushFace : QString());
  m_previewPanel = new PreviewPanel(m_session.metafilePainter(), this);
  connect(m_inputPanel, &InputPanel::documentEdited, &m_session, &NoshiSession::documentChanged);
  connect(m_inputPanel, &InputPanel::lineChanged, this, [this] { RefreshView(false); });
  connect(m_previewPanel, &PreviewPanel::frameMoved, &m_session, &NoshiSession::documentChanged);
  connect(m_previewPanel, &PreviewPanel::editRequested, this, &TFormMain::editFrame);
  connect(&m_session, &NoshiSession::changed, this, [this] { RefreshView(false); });
  connect(&m_session, &NoshiSession::documentReplaced, this, [this] {
    m_inputPanel->setDocument(&m_session.document());
    m_previewPanel->setDocument(&m_session.document());
  });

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

void TFormMain::FormCreate() {
  qApp->installEventFilter(this);
  m_session.loadAtStart(this);
  m_inputPanel->setDocument(&m_session.document());
  m_previewPanel->setDocument(&m_session.document());
  RefreshView(false);
}

void TFormMain::createDialogs() {
  m_formEditContent = new TFormEditContent(m_session, this);
  m_formConfigBasic = new TFormConfigBasic(m_session, m_files, m_colors, this);
  m_formConfigLayout = new TFormConfigLayout(m_session, this);
  m_formConfigTemplate = new TFormConfigTemplate(m_session, this);
  m_formSelectTemplate = new TFormSelectTemplate(this);
  m_formPrint = new TFormPrint(m_session, m_files, m_printers, this);
  // The commands open the dialogs, so they come to life with them.
  m_commands = new MainCommands(m_session,
                                {*this, *m_commandBar, *m_inputPanel, m_files, *m_formSelectTemplate,
                                 *m_formConfigLayout, *m_formConfigBasic, *m_formConfigTemplate, *m_formPrint},
                                this);
  // A document or a CSV file dropped anywhere on the window opens; text boxes would take its name.
  auto* drops = new FileDropFilter([this](const QString& path) { m_commands->openDroppedFile(path); }, this);
  setAcceptDrops(true);
  installEventFilter(drops);
  for (QWidget* control : findChildren<QWidget*>())
    if (control->window() == this && control->acceptDrops()) control->installEventFilter(drops);
}

void TFormMain::OpenStartupDocument(const QString& path) {
  const LocalPath localPath = QStringToLocalPath(path);
  if (path.isEmpty() || !PathExists(localPath)) return;
  m_session.openDocument(localPath, this);
}

void TFormMain::RefreshView(bool adjust) {
  if (adjust) {
    m_session.placeFramesAnew(DocumentChange::AutoAdjusted);
    return;
  }
  m_previewPanel->setSheet(m_session.renderPreview(false));
  m_previewPanel->ShowSelection();
  m_inputPanel->UpdateInputControls();
}

void TFormMain::editFrame(TThStringFrame* frame) {
  if (m_formEditContent != nullptr && frame != nullptr)
    m_formEditContent->Execute(*frame, m_session.basicConfig(), m_session.document().DrawMode);
}

bool TFormMain::FormCloseQuery() {
  if (m_session.isModified()) return ConfirmDropUnsaved(m_messages, this);
  return Ask(m_messages, this, QStringLiteral("「%1」を終了してよろしいですか？").arg(ApplicationTitle()));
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

bool TFormMain::undoKey(const QKeyEvent& key) {
  const bool redo = IsRedoKey(key);
  const bool undo = !redo && IsUndoKey(key);
  if (!undo && !redo) return false;
  // A typing burst ends where the user turns back, so that redo brings back all of it.
  m_session.history().closeBurst();
  if (undo)
    m_session.history().undo();
  else
    m_session.history().redo();
  return true;
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  // A key reaches the window first and then the focused control; taking it at the window sees each
  // key press once, also when a control passes it on to its parents. The edit dialog shares the
  // history: its texts are the document's too.
  m_composition.observe(watched, *event);
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const bool inEditDialog = m_formEditContent != nullptr && watched == m_formEditContent->windowHandle();
  if (watched != windowHandle() && !inEditDialog) return QWidget::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  // While a conversion is being chosen the arrows pick candidates and move no frame. An undo would
  // reset the box under the preedit, and the box's own undo would fork the history: neither runs.
  if (m_composition.isComposingIn(QGuiApplication::focusObject())) return IsUndoKey(key) || IsRedoKey(key);
  if (undoKey(key)) return true;
  if (!inEditDialog) m_previewPanel->NudgeSelectedFrame(key.key());
  return QWidget::eventFilter(watched, event);
}
