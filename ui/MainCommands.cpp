// The commands of the main window: its command bar, the panel's buttons and their shortcuts.
#include "ui/MainCommands.h"

#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "model/TThTemplateList.h"
#include "platform/ApplicationTitle.h"
#include "platform/Cp932Text.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolders.h"
#include "ui/CommandBar.h"
#include "ui/ImageButton.h"
#include "ui/InputPanel.h"
#include "ui/ManualLocation.h"
#include "ui/TFormConfigBasic.h"
#include "ui/TFormConfigLayout.h"
#include "ui/TFormConfigTemplate.h"
#include "ui/TFormMain.h"
#include "ui/TFormPrint.h"
#include "ui/TFormSelectTemplate.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QShortcut>

namespace {

// The frames of the dummy document: kind, content, left, top, size and ink (0x00BBGGRR).
struct DummyFrame {
  std::uint8_t Kind;
  const char* Content;  // UTF-8
  double Left, Top;
  std::int32_t FontSize;
  std::uint32_t FontColor;
};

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

MainCommands::MainCommands(TFormMain& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow) { connectButtons(); }

void MainCommands::connectButtons() {
  const CommandBar& bar = m_mainWindow.commandBar();
  const InputPanel& panel = m_mainWindow.inputPanel();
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
  const std::pair<QKeySequence, void (MainCommands::*)()> shortcuts[] = {
      {QKeySequence::New, &MainCommands::pngBtnNewClick},
      {QKeySequence::Open, &MainCommands::pngBtnOpenClick},
      {QKeySequence::Save, &MainCommands::pngBtnSaveClick},
      {QKeySequence::Print, &MainCommands::pngBtnPrintClick},
      {QKeySequence::HelpContents, &MainCommands::pngBtnManualClick},
  };
  for (const auto& [keys, command] : shortcuts)
    connect(new QShortcut(keys, &m_mainWindow), &QShortcut::activated, this, command);

  // Never shown: the maintenance commands that write the default files of the data folder.
  auto* hidden = new QWidget(&m_mainWindow);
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
  if (!m_mainWindow.Modified()) return true;
  return m_mainWindow.messageBoxes().question(
      &m_mainWindow, ApplicationTitle(),
      QStringLiteral("編集中のデータは保存されていません。保存せず処理を続行しますか？"));
}

void MainCommands::pngBtnNewClick() {
  if (!unsavedDataQuestion()) return;
  m_mainWindow.Document().StartNewSheet();
  m_mainWindow.RefreshView(true);
}

void MainCommands::pngBtnOpenClick() {
  if (!unsavedDataQuestion()) return;
  const QString chosen = m_mainWindow.fileDialogs().openFile(&m_mainWindow, m_mainWindow.OpenDialogNoshiFile());
  if (chosen.isEmpty()) return;
  const std::string path = LocalPath(chosen);
  TThNoshiManager& document = m_mainWindow.Document();
  if (!document.LoadFromFile(path)) {
    // The document on screen stays as it was, and so does its Modified mark.
    m_mainWindow.reportUnreadable(path, document.LastError());
    return;
  }
  m_mainWindow.clearSelection();
  m_mainWindow.RefreshView(false);
  m_mainWindow.setModified(false);
}

void MainCommands::pngBtnSaveClick() {
  const QString chosen = m_mainWindow.fileDialogs().saveFile(&m_mainWindow, m_mainWindow.SaveDialogNoshiFile());
  if (chosen.isEmpty()) return;
  const std::string path = LocalPath(chosen);
  TThNoshiManager& document = m_mainWindow.Document();
  if (!document.SaveToFile(path)) {
    m_mainWindow.reportUnwritable(path, document.LastError());
    return;
  }
  m_mainWindow.setModified(false);
  m_mainWindow.messageBoxes().information(&m_mainWindow, ApplicationTitle(), QStringLiteral("保存しました"));
}

void MainCommands::pngBtnLoadCsvFileClick() {
  const QString chosen = m_mainWindow.fileDialogs().openFile(&m_mainWindow, m_mainWindow.OpenDialogCsv());
  if (chosen.isEmpty()) return;
  const std::string path = LocalPath(chosen);
  TThNoshiCsvManager& table = m_mainWindow.Document().CsvManager;
  if (!table.LoadCsvFile(path)) {
    m_mainWindow.reportUnreadable(path, table.LastError());
    return;
  }
  m_mainWindow.setModified(true);
  m_mainWindow.RefreshView(false);
}

void MainCommands::pngBtnClearCsvClick() {
  if (!m_mainWindow.messageBoxes().question(&m_mainWindow, ApplicationTitle(),
                                            QStringLiteral("現在読み込んでいる内容をクリアしますか？")))
    return;
  m_mainWindow.Document().CsvManager.Reset();
  m_mainWindow.setModified(true);
  m_mainWindow.RefreshView(false);
}

void MainCommands::pngBtnSelectNoshiTemplateClick() {
  if (m_mainWindow.formSelectTemplate().Execute(m_mainWindow.Templates(), m_mainWindow.BackGroundImages(),
                                                m_mainWindow.Document()) != 1)
    return;
  m_mainWindow.setModified(true);
  m_mainWindow.RefreshView(false);
}

void MainCommands::pngBtnChangeBGImageClick() {
  TThNoshiManager& document = m_mainWindow.Document();
  const TThBackGroundImage* next = m_mainWindow.BackGroundImages().NextOf(document.BackGroundImageNo);
  if (next == nullptr) return;
  document.SetBackground(*next);
  m_mainWindow.RefreshView(false);
  m_mainWindow.setModified(true);
}

void MainCommands::pngBtnChangePenColorClick() {
  const TThStringFrame* title = m_mainWindow.Document().StringFrames.FindByKind(FrameKind::Title);
  if (title == nullptr) return;
  m_mainWindow.ApplyFontColorToAll(m_mainWindow.BasicConfig().NextFontColor(title->FontColor));
  m_mainWindow.RefreshView(false);
}

void MainCommands::pngBtnAdjustStrFrameClick() {
  m_mainWindow.RefreshView(true);
  m_mainWindow.setModified(true);
}

void MainCommands::pngBtnConfigLayoutClick() {
  m_mainWindow.formConfigLayout().Execute(m_mainWindow.Document().Layout);
}

void MainCommands::pngBtnConfigBasicClick() { m_mainWindow.formConfigBasic().Execute(m_mainWindow.BasicConfig()); }

void MainCommands::pngBtnConfigNoshiTemplateClick() {
  // The dialog writes the template list itself each time it closes.
  m_mainWindow.formConfigTemplate().Execute(m_mainWindow.Templates(), m_mainWindow.BackGroundImages());
}

void MainCommands::pngBtnManualClick() {
  const QUrl manual = ManualLocation();
  if (manual.isEmpty() || !QDesktopServices::openUrl(manual))
    m_mainWindow.messageBoxes().information(
        &m_mainWindow, ApplicationTitle(),
        QStringLiteral("操作方法を開けませんでした。\n%1")
            .arg(manual.isEmpty() ? QStringLiteral("操作方法のファイルがありません") : manual.toLocalFile()));
}

void MainCommands::pngBtnPrintClick() {
  TThNoshiManager& document = m_mainWindow.Document();
  if (document.DrawMode == DrawMode::Csv && document.CsvManager.Count() == 0) {
    m_mainWindow.messageBoxes().information(&m_mainWindow, ApplicationTitle(), QStringLiteral("印刷対象がありません"));
    return;
  }
  TThPrintConfig& printConfig = m_mainWindow.PrintConfig();
  const std::string path = m_mainWindow.dataFolder().PrintConfigPath();
  if (m_mainWindow.formPrint().Execute(document, printConfig, m_mainWindow.BasicConfig()) == 1 &&
      m_mainWindow.mayReplace(path) && !printConfig.SaveToFile(path))
    m_mainWindow.reportUnwritable(path, printConfig.LastError());
  if (document.DrawMode == DrawMode::Csv) m_mainWindow.RefreshView(false);
}

void MainCommands::saveDefaultFiles() {
  const DataFolder& data = m_mainWindow.dataFolder();
  if (!m_mainWindow.Document().SaveToFile(data.DefaultDocumentPath()))
    m_mainWindow.reportUnwritable(data.DefaultDocumentPath(), m_mainWindow.Document().LastError());
  if (!m_mainWindow.BasicConfig().SaveToFile(data.BasicConfigPath()))
    m_mainWindow.reportUnwritable(data.BasicConfigPath(), m_mainWindow.BasicConfig().LastError());
  if (!m_mainWindow.PrintConfig().SaveToFile(data.PrintConfigPath()))
    m_mainWindow.reportUnwritable(data.PrintConfigPath(), m_mainWindow.PrintConfig().LastError());
}

void MainCommands::BtnSaveDebugFileClick() {
  if (!m_mainWindow.messageBoxes().question(&m_mainWindow, ApplicationTitle(),
                                            QStringLiteral("現在の内容を保存してよろしいか？")))
    return;
  saveDefaultFiles();
}

void MainCommands::BtnMakeDataClick() {
  if (!m_mainWindow.messageBoxes().question(&m_mainWindow, ApplicationTitle(),
                                            QStringLiteral("デフォルトのダミーデータで上書きしてよろしいか？")))
    return;
  auto document = std::make_unique<TThNoshiManager>();
  document->PaperConfig.PaperName = "A4";
  document->PaperConfig.PaperWidth = 297;
  document->PaperConfig.PaperHeight = 210;
  for (const DummyFrame& dummy : DummyFrames) {
    auto frame = std::make_unique<TThStringFrame>(dummy.Kind);
    frame->Content = QStringToSjis(QString::fromUtf8(dummy.Content)).Bytes;
    frame->Left = dummy.Left;
    frame->Top = dummy.Top;
    frame->Width = 10;
    frame->Height = 50;
    frame->FontSize = dummy.FontSize;
    frame->FontColor = dummy.FontColor;
    document->StringFrames.Add(std::move(frame));
  }
  if (const TThBackGroundImage* first = m_mainWindow.BackGroundImages().Items(0)) document->SetBackground(*first);
  m_mainWindow.replaceDocument(std::move(document));
  saveDefaultFiles();
}
