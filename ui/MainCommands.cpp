// The commands of the main window: its command bar, the panel's buttons and their shortcuts.
#include "ui/MainCommands.h"

#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "model/TThTemplateList.h"
#include "platform/Cp932QString.h"
#include "platform/FileDialogs.h"
#include "platform/LocalPathQString.h"
#include "platform/ProgramFolders.h"
#include "ui/CommandBar.h"
#include "ui/ImageButton.h"
#include "ui/InputPanel.h"
#include "ui/ManualLocation.h"
#include "ui/NoshiSession.h"
#include "ui/StandardMessages.h"
#include "ui/TFormConfigBasic.h"
#include "ui/TFormConfigLayout.h"
#include "ui/TFormConfigTemplate.h"
#include "ui/TFormPrint.h"
#include "ui/TFormSelectTemplate.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {

// The frames of the dummy document: kind, content, left, top, size and ink (0x00BBGGRR).
struct DummyFrame {
  // Kind selects which frame the entry fills; Content is converted from UTF-8 to code page 932
  // when the document is built.
  std::uint8_t Kind;
  const char* Content;  // UTF-8
  double Left, Top;
  std::int32_t FontSize;
  std::uint32_t FontColor;
};

// One entry for each of the seven frame kinds, each placed at its own left and top.
constexpr DummyFrame DummyFrames[] = {
    {FrameKind::Title, "【寸志】", 10, 10, 49, 32768},
    {FrameKind::TitleLeft, "表題【左】", 30, 30, 34, 255},
    {FrameKind::TitleRight, "表題【右】", 50, 50, 34, 8388736},
    {FrameKind::Name, "山田太郎", 70, 10, 49, 32896},
    {FrameKind::NameLeft, "名前【左】", 90, 30, 34, 65280},
    {FrameKind::NameRight, "名前【右】", 110, 50, 34, 15780518},
    {FrameKind::Post, "【役職】", 130, 70, 24, 10789024},
};

}  // namespace

MainCommands::MainCommands(NoshiSession& session, const MainCommandTargets& targets, QObject* parent)
    : QObject(parent), m_session(session), m_targets(targets) {
  // The buttons and shortcuts are connected once, here; each later click runs its command
  // directly.
  connectButtons();
}

void MainCommands::connectButtons() {
  const CommandBar& bar = m_targets.Bar;
  const InputPanel& panel = m_targets.Panel;
  // Each panel or bar button paired with the member it runs; every pair is connected to the
  // button's clicked signal.
  const std::pair<ImageButton*, void (MainCommands::*)()> buttons[] = {
      {&bar.pngBtnNew(), &MainCommands::pngBtnNewClick},
      {&bar.pngBtnOpen(), &MainCommands::pngBtnOpenClick},
      {&bar.pngBtnSave(), &MainCommands::pngBtnSaveClick},
      {&bar.pngBtnChangePenColor(), &MainCommands::pngBtnChangePenColorClick},
      {&bar.pngBtnChangeBGImage(), &MainCommands::pngBtnChangeBGImageClick},
      {&bar.pngBtnAdjustStrFrame(), &MainCommands::pngBtnAdjustStrFrameClick},
      {&bar.pngBtnConfigLayout(), &MainCommands::pngBtnConfigLayoutClick},
      {&bar.pngBtnConfigBasic(), &MainCommands::pngBtnConfigBasicClick},
      {&bar.pngBtnConfigNoshiTemplate(), &MainCommands::pngBtnConfigNoshiTemplateClick},
      {&bar.pngBtnManual(), &MainCommands::pngBtnManualClick},
      {&panel.selectTemplateButton(), &MainCommands::pngBtnSelectNoshiTemplateClick},
      {&panel.loadCsvButton(), &MainCommands::pngBtnLoadCsvFileClick},
      {&panel.clearCsvButton(), &MainCommands::pngBtnClearCsvClick},
      {&panel.printButton(), &MainCommands::pngBtnPrintClick},
  };
  for (const auto& [button, command] : buttons) connect(button, &ImageButton::clicked, this, command);
  // Platform key sequences, such as Ctrl+N for New on Windows, mapped to the same members that the
  // buttons run.
  const std::pair<QKeySequence, void (MainCommands::*)()> shortcuts[] = {
      {QKeySequence::New, &MainCommands::pngBtnNewClick},
      {QKeySequence::Open, &MainCommands::pngBtnOpenClick},
      {QKeySequence::Save, &MainCommands::pngBtnSaveClick},
      {QKeySequence::Print, &MainCommands::pngBtnPrintClick},
      {QKeySequence::HelpContents, &MainCommands::pngBtnManualClick},
  };
  // The menu is emptied and refilled each time it opens, so it lists the paths stored at that
  // moment.
  connect(&bar.recentDocumentsMenu(), &QMenu::aboutToShow, this, &MainCommands::fillRecentDocumentsMenu);
  // The shortcuts are children of the window, so they are deleted with it and act for that window.
  for (const auto& [keys, command] : shortcuts)
    connect(new QShortcut(keys, &m_targets.Window), &QShortcut::activated, this, command);

  // Never shown: the maintenance commands that write the default files of the data folder.
  auto* hidden = new QWidget(&m_targets.Window);
  // Both buttons are connected but their parent is hidden, so they have no visible place in the
  // window.
  hidden->setObjectName(QStringLiteral("GBDelItem"));
  hidden->hide();
  auto* saveDebug = new QPushButton(QStringLiteral("現在のオブジェクト内容を保存"), hidden);
  saveDebug->setObjectName(QStringLiteral("BtnSaveDebugFile"));
  auto* makeData = new QPushButton(QStringLiteral("ダミーデータ作成"), hidden);
  makeData->setObjectName(QStringLiteral("BtnMakeData"));
  connect(saveDebug, &QPushButton::clicked, this, &MainCommands::BtnSaveDebugFileClick);
  connect(makeData, &QPushButton::clicked, this, &MainCommands::BtnMakeDataClick);
}

bool MainCommands::unsavedDataQuestion() {
  // The question is asked only when the session is modified. A false result makes every caller
  // return without touching the document.
  return !m_session.isModified() || ConfirmDropUnsaved(m_session.messages(), &m_targets.Window);
}

void MainCommands::pngBtnNewClick() {
  if (!unsavedDataQuestion()) return;
  // The sheet is cleared before the frames are placed, and the placement is recorded as a NewSheet
  // step.
  m_session.document().StartNewSheet();
  m_session.placeFramesAnew(DocumentChange::NewSheet);
}

void MainCommands::pngBtnOpenClick() {
  if (!unsavedDataQuestion()) return;
  const QString chosen = m_targets.Files.openFile(&m_targets.Window, m_session.OpenDialogNoshiFile());
  // An empty path means the dialog was cancelled.
  if (chosen.isEmpty()) return;
  // On failure the document on screen stays as it was, and so does its history.
  m_session.openDocument(QStringToLocalPath(chosen), &m_targets.Window);
}

// Shared by the recent-documents menu and by dropped .kvd files; both get the same unsaved-data
// question as Open.
void MainCommands::openDocumentFile(const QString& path) {
  if (!unsavedDataQuestion()) return;
  m_session.openDocument(QStringToLocalPath(path), &m_targets.Window);
}

void MainCommands::fillRecentDocumentsMenu() {
  QMenu& menu = m_targets.Bar.recentDocumentsMenu();
  // Without clear, the actions from earlier openings would pile up.
  menu.clear();
  RecentDocuments& recent = m_session.recentDocuments();
  Utf8Text error;
  (void)recent.DropMissing(error);
  int number = 0;
  for (const LocalPath& stored : recent.Paths()) {
    const QString path = LocalPathToQString(stored);
    // Each entry shows "&n" followed by the file name, and its tooltip holds the whole path with
    // native separators.
    QAction* action = menu.addAction(QStringLiteral("&%1  %2").arg(++number).arg(QFileInfo(path).fileName()));
    action->setToolTip(QDir::toNativeSeparators(path));
    // The path is captured by value, so each action keeps its own copy after the loop ends.
    connect(action, &QAction::triggered, this, [this, path] { openDocumentFile(path); });
  }
  // An empty list still gets one disabled line, so the menu never opens blank.
  if (number == 0) menu.addAction(QStringLiteral("最近使ったファイルはありません"))->setEnabled(false);
}

void MainCommands::openDroppedFile(const QString& path) {
  // The suffix is lowercased, so A.KVD and a.csv are matched too.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"kvd") {
    openDocumentFile(path);
  } else if (suffix == u"csv") {
    TThNoshiManager& document = m_session.document();
    // loadCsvFile has already reported a failure, so nothing is recorded.
    if (!loadCsvFile(path)) return;
    // A table dropped on the window is meant for merge printing, so it is shown at once.
    const bool toCsvMode = document.DrawMode == DrawMode::Normal;
    if (toCsvMode) document.DrawMode = DrawMode::Csv;
    // Switching to CSV mode is recorded as CsvDropped; a drop while already in CSV mode counts as
    // an ordinary CsvLoaded.
    m_session.documentChanged(toCsvMode ? DocumentChange::CsvDropped : DocumentChange::CsvLoaded);
  } else {
    Inform(
        m_session.messages(), &m_targets.Window,
        QStringLiteral("このファイルは開けません。\n%1\n\nのし紙のファイル（.kvd）か、差込印刷のCSVファイル（.csv）を"
                       "ドロップしてください。")
            .arg(QDir::toNativeSeparators(path)));
  }
}

void MainCommands::pngBtnSaveClick() {
  // Saving asks no unsaved-data question, and the confirmation appears only when saveDocument
  // returns true.
  const QString chosen = m_targets.Files.saveFile(&m_targets.Window, m_session.SaveDialogNoshiFile());
  if (chosen.isEmpty()) return;
  if (m_session.saveDocument(QStringToLocalPath(chosen), &m_targets.Window))
    Inform(m_session.messages(), &m_targets.Window, QStringLiteral("保存しました"));
}

void MainCommands::pngBtnLoadCsvFileClick() {
  const QString chosen = m_targets.Files.openFile(&m_targets.Window, m_session.OpenDialogCsv());
  // The change is recorded only when a file was chosen and loaded.
  if (chosen.isEmpty() || !loadCsvFile(chosen)) return;
  m_session.documentChanged(DocumentChange::CsvLoaded);
}

bool MainCommands::loadCsvFile(const QString& chosen) {
  const LocalPath path = QStringToLocalPath(chosen);
  TThNoshiCsvManager& table = m_session.document().CsvManager;
  // On failure the table's LastError is shown with the path, and false tells the caller to record
  // no change.
  if (table.LoadCsvFile(path)) return true;
  ReportUnreadable(m_session.messages(), &m_targets.Window, path, table.LastError());
  return false;
}

void MainCommands::pngBtnClearCsvClick() {
  if (!Ask(m_session.messages(), &m_targets.Window, QStringLiteral("現在読み込んでいる内容をクリアしますか？"))) return;
  // Reset runs only after the user agrees, and the clearing becomes one history step.
  m_session.document().CsvManager.Reset();
  m_session.documentChanged(DocumentChange::CsvCleared);
}

void MainCommands::pngBtnSelectNoshiTemplateClick() {
  // Only a result of 1 counts as a choice; any other value leaves no history step.
  if (m_targets.SelectTemplate.Execute(m_session.templates(), m_session.backGroundImages(), m_session.document()) != 1)
    return;
  m_session.documentChanged(DocumentChange::TemplateChosen);
}

void MainCommands::pngBtnChangeBGImageClick() {
  TThNoshiManager& document = m_session.document();
  // The background after the current number. nullptr leaves the document unchanged and records
  // nothing.
  const TThBackGroundImage* next = m_session.backGroundImages().NextOf(document.BackGroundImageNo);
  if (next == nullptr) return;
  document.SetBackground(*next);
  m_session.documentChanged(DocumentChange::BackgroundChanged);
}

void MainCommands::pngBtnChangePenColorClick() {
  TThStringFrameList& frames = m_session.document().StringFrames;
  const TThStringFrame* title = frames.FindByKind(FrameKind::Title);
  if (title == nullptr) return;
  // The next colour follows from the title frame's current ink and is given to all the frames.
  // Without a title frame nothing changes.
  frames.SetFontColorAll(m_session.basicConfig().NextFontColor(title->FontColor));
  m_session.documentChanged(DocumentChange::InkChanged);
}

void MainCommands::pngBtnAdjustStrFrameClick() { m_session.placeFramesAnew(DocumentChange::AutoAdjusted); }

// The layout and basic dialogs edit the objects they are given, and no documentChanged is sent
// from here.
void MainCommands::pngBtnConfigLayoutClick() { m_targets.ConfigLayout.Execute(m_session.document().Layout); }

void MainCommands::pngBtnConfigBasicClick() { m_targets.ConfigBasic.Execute(m_session.basicConfig()); }

void MainCommands::pngBtnConfigNoshiTemplateClick() {
  // The dialog writes the template list itself each time it closes.
  m_targets.ConfigTemplate.Execute(m_session.templates(), m_session.backGroundImages());
}

void MainCommands::pngBtnManualClick() {
  const QUrl manual = ManualLocation();
  // Both an empty location and a failed open end in the same message. Its second line shows the
  // file's local path, or says that the file is missing.
  if (manual.isEmpty() || !QDesktopServices::openUrl(manual))
    Inform(m_session.messages(), &m_targets.Window,
           QStringLiteral("操作方法を開けませんでした。\n%1")
               .arg(manual.isEmpty() ? QStringLiteral("操作方法のファイルがありません") : manual.toLocalFile()));
}

void MainCommands::pngBtnPrintClick() {
  TThNoshiManager& document = m_session.document();
  // In CSV mode a table with no rows has nothing to print, so the dialog is not opened.
  if (document.DrawMode == DrawMode::Csv && document.CsvManager.Count() == 0) {
    Inform(m_session.messages(), &m_targets.Window, QStringLiteral("印刷対象がありません"));
    return;
  }
  TThPrintConfig& printConfig = m_session.printConfig();
  const LocalPath path = m_session.dataFolder().PrintConfigPath();
  // The conditions run in order: the print settings are written only after the dialog returned 1
  // and mayReplace agreed, and a failed write is reported with the settings' own error.
  if (m_targets.Print.Execute(document, printConfig, m_session.basicConfig()) == 1 &&
      m_session.mayReplace(path, &m_targets.Window) && !printConfig.SaveToFile(path))
    ReportUnwritable(m_session.messages(), &m_targets.Window, path, printConfig.LastError());
  // The print dialog may have stepped to another row.
  if (document.DrawMode == DrawMode::Csv) m_session.settingsChanged();
}

// The three files are written independently. A failed one is reported, and the others are still
// written.
void MainCommands::saveDefaultFiles() {
  const DataFolder& data = m_session.dataFolder();
  QWidget* window = &m_targets.Window;
  if (!m_session.document().SaveToFile(data.DefaultDocumentPath()))
    ReportUnwritable(m_session.messages(), window, data.DefaultDocumentPath(), m_session.document().LastError());
  if (!m_session.basicConfig().SaveToFile(data.BasicConfigPath()))
    ReportUnwritable(m_session.messages(), window, data.BasicConfigPath(), m_session.basicConfig().LastError());
  if (!m_session.printConfig().SaveToFile(data.PrintConfigPath()))
    ReportUnwritable(m_session.messages(), window, data.PrintConfigPath(), m_session.printConfig().LastError());
}

void MainCommands::BtnSaveDebugFileClick() {
  if (!Ask(m_session.messages(), &m_targets.Window, QStringLiteral("現在の内容を保存してよろしいか？"))) return;
  saveDefaultFiles();
}

void MainCommands::BtnMakeDataClick() {
  if (!Ask(m_session.messages(), &m_targets.Window, QStringLiteral("デフォルトのダミーデータで上書きしてよろしいか？")))
    return;
  // A fresh landscape A4 document, 297 × 210 mm; it is owned here until replaceDocument takes it.
  auto document = std::make_unique<TThNoshiManager>();
  document->PaperConfig.PaperName = Cp932Text("A4");
  document->PaperConfig.PaperWidth = 297;
  document->PaperConfig.PaperHeight = 210;
  for (const DummyFrame& dummy : DummyFrames) {
    auto frame = std::make_unique<TThStringFrame>(dummy.Kind);
    // When the text cannot be converted, the frame keeps the content it was constructed with.
    if (const Cp932Encoding content = QStringToCp932(QString::fromUtf8(dummy.Content)))
      frame->Content = *content.text();
    frame->Left = dummy.Left;
    frame->Top = dummy.Top;
    // Every dummy frame gets the same size: 10 wide and 50 high.
    frame->Width = 10;
    frame->Height = 50;
    frame->FontSize = dummy.FontSize;
    frame->FontColor = dummy.FontColor;
    document->StringFrames.Add(std::move(frame));
  }
  // The first background image is set only when the list has one.
  if (const TThBackGroundImage* first = m_session.backGroundImages().Items(0)) document->SetBackground(*first);
  // The new document must be in the session before saveDefaultFiles, which writes whatever
  // document the session holds.
  m_session.replaceDocument(std::move(document));
  saveDefaultFiles();
  m_session.settingsChanged();
}
