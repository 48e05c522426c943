// The dialog of the basic settings: save folder, start-up document, default font and the inks.
#include "ui/TFormConfigBasic.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThStringFrame.h"
#include "platform/BgrColor.h"
#include "platform/ColorDialogs.h"
#include "platform/Cp932QString.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "ui/ColorSwatch.h"
#include "ui/ComboHelpers.h"
#include "ui/ImageButton.h"
#include "ui/LineSpaceList.h"
#include "ui/NoshiSession.h"
#include "ui/StandardMessages.h"
#include "ui/VerticalFontNames.h"
#include "ui/WindowFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Client size at 96 dpi.
constexpr int DesignWidth = 638;
// With DesignWidth, scaled by m_scale into the dialog's fixed size.
constexpr int DesignHeight = 439;
// The pixel size, before scaling, of the font that every child control is given.
constexpr int LabelPixels = 16;
// Fixed height, before scaling, of both path boxes and both lists.
constexpr int BoxHeight = 28;
// Side, before scaling, of each ink swatch.
constexpr int SwatchSide = 30;

// The rules name object names set in this file; the header's gradient turns from the dialog's
// colour to the group's at its middle, so the check box seems to stand on the group's top line,
// which begins at the group's 10px top margin.
const char* const DialogStyle = R"(
TFormConfigBasic { background: #f7f3ee; }
QGroupBox { background: #fffdf9; border: 1px solid #dccdb9; border-radius: 6px; margin-top: 10px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #7a1f1f; }
QGroupBox QGroupBox { background: transparent; border-color: #ebe1d3; }
QGroupBox QGroupBox::title { color: #5a4a3a; }
/* The check box heading its group stands on the frame's top line, as a title does. */
QWidget#StartUpHeader {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7f3ee, stop:0.5 #f7f3ee, stop:0.501 #fffdf9, stop:1 #fffdf9);
}
#StartUpHeader QCheckBox { color: #7a1f1f; }
QLineEdit[readOnly="true"] { background: #ebe7e2; color: #333333; border: 1px solid #c9bfb2; padding: 1px 4px; }
)";

// The default face is kept in CP932; the lists hold QStrings.
QString DefaultFontName() { return Cp932ToQString(DefaultFrameFontName); }

// A folder as the settings keep it: forward slashes and exactly one trailing separator. No folder
// stays none rather than becoming the root.
QString FolderWithSeparator(const QString& folder) {
  // Example: "/home/a//" loses both slashes and gets one back, giving "/home/a/"; an empty folder
  // is returned empty.
  if (folder.isEmpty()) return folder;
  QString path = QDir::fromNativeSeparators(folder);
  while (path.endsWith(u'/')) path.chop(1);
  return path + u'/';
}

// The group takes over the layout, whose margins are set here; a caller may still change them
// afterwards.
QGroupBox* Group(const char* objectName, const char* title, QLayout* content) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  group->setObjectName(QString::fromLatin1(objectName));
  content->setContentsMargins(12, 10, 12, 10);
  group->setLayout(content);
  return group;
}

// One widget in a row of its own; by default it is centred in the group.
QGroupBox* Group(const char* objectName, const char* title, QWidget* content,
                 Qt::Alignment alignment = Qt::AlignCenter) {
  auto* layout = new QHBoxLayout;
  layout->addWidget(content, 0, alignment);
  return Group(objectName, title, layout);
}

// The text changes only through the browse buttons or LoadControls; click focus keeps the box out
// of the tab order.
QLineEdit* PathBox(const char* objectName) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(objectName));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
  return edit;
}

}  // namespace

TFormConfigBasic::TFormConfigBasic(NoshiSession& session, FileDialogs& files, ColorDialogs& colors, QWidget* parent)
    : QDialog(parent), m_session(session), m_files(files), m_colors(colors) {
  setObjectName(QStringLiteral("TFormConfigBasic"));
  setWindowTitle(QStringLiteral("基本設定"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Logical dots per inch over 96, never below 1: at 144 dpi the scale is 1.5 and DesignWidth 638
  // becomes 957 pixels. It must be set before buildControls, which calls scaled throughout.
  m_scale = std::max(1.0, screen()->logicalDotsPerInch() / 96.0);
  // The dialog's own font; buildControls later gives every child the smaller label font.
  setFont(FormFont(scaled(24)));
  setStyleSheet(QString::fromUtf8(DialogStyle));
  setAttribute(Qt::WA_StyledBackground);
  buildControls();
  // Set after the controls exist, so the layout is fitted into the scaled design size.
  setFixedSize(scaled(DesignWidth), scaled(DesignHeight));

  // Only faces whose names the settings file can hold are offered.
  for (const QString& name : VerticalFontNames(session.fonts()))
    if (QStringToCp932(name)) m_fontNames << name;
  // Filled before any signal is connected, so filling and the first selection reach no
  // InputAreaChange.
  m_fontList->addItems(m_fontNames);
  SelectComboItem(m_fontList, DefaultFontName(), DefaultFontName());

  // Every control reports to InputAreaChange with itself as sender, which decides whether the
  // change is offered to all frames.
  for (QLineEdit* edit : {m_baseSaveDir, m_startUpFilePath})
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { InputAreaChange(edit); });
  for (QComboBox* list : {m_fontList, m_lineSpace})
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] { InputAreaChange(list); });
  for (QCheckBox* box : {m_useStartUpFile, m_useConvertHan2Zen})
    connect(box, &QCheckBox::toggled, this, [this, box] { InputAreaChange(box); });
  connect(m_fontBold, &QToolButton::toggled, this, [this] { InputAreaChange(m_fontBold); });
  // A press on a swatch opens the colour dialog for that swatch.
  for (ColorSwatch* swatch : {m_fontColorHappy, m_fontColorSad, m_fontColorEtc})
    connect(swatch, &ColorSwatch::pressed, this, [this, swatch] { ShapeFontColorMouseDown(swatch); });
}

// Rounded to the nearest pixel: 30 at scale 1.25 is 37.5, which becomes 38.
int TFormConfigBasic::scaled(int pixels) const { return qRound(pixels * m_scale); }

void TFormConfigBasic::buildControls() {
  const QFont labelFont = FormFont(scaled(LabelPixels));

  m_baseSaveDir = PathBox("EditBaseSaveDir");
  m_selectDir = new ImageButton(QStringLiteral("pngBtnSelectDir"), QStringLiteral("参照"), ButtonIcon::Open,
                                ImageButton::Shape::Small);
  m_selectDir->setToolTip(QStringLiteral("ファイル保存先を選択"));
  // The chosen folder reaches the settings through the box's textChanged.
  connect(m_selectDir, &ImageButton::clicked, this, &TFormConfigBasic::pngBtnSelectDirClick);
  auto* saveDirRow = new QHBoxLayout;
  saveDirRow->addWidget(m_baseSaveDir, 1);
  saveDirRow->addWidget(m_selectDir);

  m_useStartUpFile = new QCheckBox(QStringLiteral("起動時にファイルを読み込む"));
  m_useStartUpFile->setObjectName(QStringLiteral("CBUseStartUpFile"));
  m_startUpFilePath = PathBox("EditStartUPFilePath");
  m_selectStartUpFile = new ImageButton(QStringLiteral("pngBtnSelectStartUpFile"), QStringLiteral("参照"),
                                        ButtonIcon::Open, ImageButton::Shape::Small);
  m_selectStartUpFile->setToolTip(QStringLiteral("起動時に読み込むファイルを選択"));
  connect(m_selectStartUpFile, &ImageButton::clicked, this, &TFormConfigBasic::pngBtnSelectStartUpFileClick);
  auto* startUpRow = new QHBoxLayout;
  startUpRow->addWidget(m_startUpFilePath, 1);
  startUpRow->addWidget(m_selectStartUpFile);
  // The check box heads the group where a title would stand; it is placed once the fonts are set.
  QGroupBox* startUp = Group("GBStartUpFile", "", startUpRow);
  startUpRow->setContentsMargins(12, 18, 12, 10);
  // A child of the group outside its layout, so it can sit on the frame line; it is sized and
  // placed at the end of buildControls.
  auto* header = new QWidget(startUp);
  header->setObjectName(QStringLiteral("StartUpHeader"));
  header->setAttribute(Qt::WA_StyledBackground);
  auto* headerLayout = new QHBoxLayout(header);
  headerLayout->setContentsMargins(4, 0, 4, 0);
  headerLayout->addWidget(m_useStartUpFile);

  m_fontList = new QComboBox;
  m_fontList->setObjectName(QStringLiteral("CBFontList"));
  m_fontList->setMinimumContentsLength(13);
  m_fontList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_fontBold = new QToolButton;
  m_fontBold->setObjectName(QStringLiteral("SBtnFontBold"));
  m_fontBold->setText(QStringLiteral("B"));
  m_fontBold->setCheckable(true);
  m_fontBold->setFixedSize(scaled(30), scaled(30));
  QFont bold = FormFont(scaled(16));
  bold.setBold(true);
  m_fontBold->setFont(bold);
  m_lineSpace = new QComboBox;
  m_lineSpace->setObjectName(QStringLiteral("CBLineSpace"));
  // The wider spacings first, then the narrower ones.
  FillLineSpaceList(*m_lineSpace);
  m_lineSpace->setMaxVisibleItems(21);
  auto* lineSpaceRow = new QHBoxLayout;
  lineSpaceRow->setSpacing(4);
  lineSpaceRow->addWidget(m_lineSpace);
  lineSpaceRow->addWidget(new QLabel(QStringLiteral("%")));
  auto* fontRow = new QHBoxLayout;
  // An empty alignment lets the font list fill its group, which takes the row's spare width.
  fontRow->addWidget(Group("GBFontName", "書体", m_fontList, Qt::Alignment()), 1);
  fontRow->addWidget(Group("GBFontBold", "太字", m_fontBold));
  fontRow->addWidget(Group("GBLineSpace", "行間", lineSpaceRow));

  m_fontColorHappy = new ColorSwatch(QStringLiteral("ShapeFontColorHappy"), scaled(SwatchSide));
  m_fontColorSad = new ColorSwatch(QStringLiteral("ShapeFontColorSad"), scaled(SwatchSide));
  m_fontColorEtc = new ColorSwatch(QStringLiteral("ShapeFontColorEtc"), scaled(SwatchSide));
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(Group("GBFontColorHappy", "慶事", m_fontColorHappy));
  colorRow->addWidget(Group("GBFontColorSad", "仏事", m_fontColorSad));
  colorRow->addWidget(Group("GBFontColorEtc", "自由", m_fontColorEtc));

  m_useConvertHan2Zen = new QCheckBox(QStringLiteral("全角文字へ自動変換する"));
  m_useConvertHan2Zen->setObjectName(QStringLiteral("CBUseConvertHan2Zen"));

  m_reset = new ImageButton(QStringLiteral("pngBtnReset"), QStringLiteral("設定リセット"), ButtonIcon::BasicConfig,
                            ImageButton::Shape::Small);
  m_reset->setToolTip(QStringLiteral("基本設定を初期状態に戻します"));
  connect(m_reset, &ImageButton::clicked, this, &TFormConfigBasic::pngBtnResetClick);

  auto* fontAndColors = new QHBoxLayout;
  fontAndColors->setSpacing(scaled(10));
  fontAndColors->addWidget(Group("GBFont", "基本書体設定", fontRow), 1);
  fontAndColors->addWidget(Group("GBFontColor", "墨色設定", colorRow));
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(m_reset);
  bottomRow->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(scaled(14), scaled(10), scaled(14), scaled(12));
  layout->setSpacing(scaled(6));
  // The room left over is shared evenly between the groups.
  layout->addWidget(Group("GBBaseSaveDir", "ファイル保存先", saveDirRow));
  layout->addStretch(1);
  layout->addWidget(startUp);
  layout->addStretch(1);
  layout->addLayout(fontAndColors);
  layout->addStretch(1);
  layout->addWidget(Group("GBEtc", "その他", m_useConvertHan2Zen, Qt::AlignLeft | Qt::AlignVCenter));
  layout->addStretch(1);
  layout->addLayout(bottomRow);

  // This overrides every font set above, the bold button's included, which is why that font is set
  // again next.
  for (QWidget* child : findChildren<QWidget*>()) child->setFont(labelFont);
  m_fontBold->setFont(bold);
  // Fixed heights are set after the font change so that the new font does not resize the boxes.
  for (QWidget* box : std::initializer_list<QWidget*>{m_baseSaveDir, m_startUpFilePath, m_fontList, m_lineSpace})
    box->setFixedHeight(scaled(BoxHeight));
  // Sized once its check box has the label font, then centred vertically on y = 10, where the
  // group's frame line runs.
  header->adjustSize();
  header->move(10, 10 - header->height() / 2);
}

// The config is edited in place: each change is written to it and saved while the dialog is open,
// so there is nothing for a cancel to undo.
int TFormConfigBasic::Execute(TThBasicConfig& config) {
  prepare(config);
  return exec();
}

// m_config must be set first, since both steps read it; config must stay alive while the dialog
// uses it.
void TFormConfigBasic::prepare(TThBasicConfig& config) {
  m_config = &config;
  prepareStartUpFileDialog();
  LoadControls();
}

// The proposed name is the folder plus "*.kvd", a wildcard that the file dialogs use to preselect
// nothing; with no save folder it is "*.kvd" alone.
void TFormConfigBasic::prepareStartUpFileDialog() {
  const QString folder = FolderWithSeparator(Cp932ToQString(m_config->BaseSaveDir));
  m_openDialogNoshiFile = {folder, QStringLiteral("ケルヴァンファイル|*.kvd"), QStringLiteral("kvd"),
                           folder + QStringLiteral("*.kvd")};
}

void TFormConfigBasic::LoadControls() {
  if (m_config == nullptr) return;
  // Each blocker silences its control until the vector goes out of scope at return, so setting the
  // values calls no InputAreaChange; the swatches are not among them.
  std::vector<QSignalBlocker> blockers;
  for (QObject* control : std::initializer_list<QObject*>{m_baseSaveDir, m_startUpFilePath, m_fontList, m_lineSpace,
                                                          m_useStartUpFile, m_useConvertHan2Zen, m_fontBold})
    blockers.emplace_back(control);
  m_baseSaveDir->setText(Cp932ToQString(m_config->BaseSaveDir));
  m_startUpFilePath->setText(Cp932ToQString(m_config->StartUpFilePath));
  m_useStartUpFile->setChecked(m_config->UseStartUpFile);
  // The start-up file button is enabled only while loading a start-up file is turned on.
  m_selectStartUpFile->setEnabled(m_config->UseStartUpFile);
  m_useConvertHan2Zen->setChecked(m_config->UseConvertHan2Zen);
  SelectComboItem(m_fontList, ListedFontName(m_fontNames, Cp932ToQString(m_config->FontName), m_session.fonts()),
                  DefaultFontName());
  m_fontBold->setChecked(m_config->FontBold);
  // The spacing is stored as a number and matched by its text; "0" is passed as the fallback item
  // text.
  SelectComboItem(m_lineSpace, QString::number(m_config->LineSpace), QStringLiteral("0"));
  m_fontColorHappy->setColor(m_config->FontColorHappy);
  m_fontColorSad->setColor(m_config->FontColorSad);
  m_fontColorEtc->setColor(m_config->FontColorEtc);
}

// Every control is copied into the config, not only the sender; the sender then decides what else
// happens.
void TFormConfigBasic::InputAreaChange(QObject* sender) {
  if (m_config == nullptr) return;
  // The paths were checked when they were chosen; a stored path that does not come back through
  // the conversion unchanged is kept as its bytes rather than replaced by a damaged copy.
  if (const Cp932Encoding path = QStringToCp932(m_baseSaveDir->text())) m_config->BaseSaveDir = *path.text();
  if (const Cp932Encoding path = QStringToCp932(m_startUpFilePath->text())) m_config->StartUpFilePath = *path.text();
  m_config->UseStartUpFile = m_useStartUpFile->isChecked();
  m_config->UseConvertHan2Zen = m_useConvertHan2Zen->isChecked();
  // Only names that convert are listed.
  if (const Cp932Encoding font = QStringToCp932(ComboItemOr(m_fontList, m_fontList->currentIndex(), DefaultFontName())))
    m_config->FontName = *font.text();
  m_config->FontBold = m_fontBold->isChecked();
  // Text that is not a number becomes 0 through toInt.
  m_config->LineSpace = ComboItemOr(m_lineSpace, m_lineSpace->currentIndex(), QStringLiteral("0")).toInt();
  m_config->FontColorHappy = m_fontColorHappy->color();
  m_config->FontColorSad = m_fontColorSad->color();
  m_config->FontColorEtc = m_fontColorEtc->color();

  // When the user accepts, the new font, bold or spacing goes to every frame and the document is
  // marked changed; otherwise only the settings changed.
  if (offerToAllFrames(sender)) {
    m_session.documentChanged(DocumentChange::AppliedToAll);
  } else {
    // A new save folder moves the session's file dialogs and the start-up file dialog to it.
    if (sender == m_baseSaveDir) {
      m_session.SetupFileDialogs(Cp932ToQString(m_config->BaseSaveDir));
      prepareStartUpFileDialog();
    }
    // The full-width option and the inks change how the sheet is drawn.
    m_session.settingsChanged();
  }
  // The settings are saved after every change, whether or not the frames took it.
  saveSettings();
  m_selectStartUpFile->setEnabled(m_config->UseStartUpFile);
}

// True only when the sender is the spacing, font or bold control and the user answers yes. A no
// leaves the frames unchanged, though the config already holds the new value.
bool TFormConfigBasic::offerToAllFrames(QObject* sender) {
  MessageBoxes& messages = m_session.messages();
  TThStringFrameList& frames = m_session.document().StringFrames;
  if (sender == m_lineSpace) {
    if (!Ask(messages, this, QStringLiteral("現在編集中の全ての文字枠の行間設定を\r\n選択した設定に変更しますか？")))
      return false;
    frames.SetLineSpaceAll(m_config->LineSpace);
  } else if (sender == m_fontList) {
    if (!Ask(messages, this, QStringLiteral("現在編集中の全ての文字枠の書体を\r\n選択した書体に変更しますか？")))
      return false;
    frames.SetFontNameAll(m_config->FontName);
  } else if (sender == m_fontBold) {
    if (!Ask(messages, this, QStringLiteral("現在編集中の全ての文字枠の太字設定を\r\n選択した設定に変更しますか？")))
      return false;
    frames.SetFontBoldAll(m_config->FontBold);
  } else {
    return false;
  }
  return true;
}

void TFormConfigBasic::ShapeFontColorMouseDown(ColorSwatch* sender) {
  // The swatches hold BGR values, converted both ways. Qt's dialog gives an invalid colour on
  // cancel, so the swatch keeps its ink, but InputAreaChange still runs and saves.
  const QColor chosen = m_colors.chooseColor(this, QColorFromBgr(sender->color()));
  if (chosen.isValid()) sender->setColor(BgrFromQColor(chosen));
  InputAreaChange(sender);
}

void TFormConfigBasic::pngBtnSelectDirClick() {
  // The folder dialog always starts at the desktop, not at the current save folder.
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  const QString chosen = m_files.chooseFolder(this, QStringLiteral("ファイル保存先を選択"), desktop);
  if (chosen.isEmpty()) return;
  const QString folder = FolderWithSeparator(chosen);
  // setText emits textChanged, so an accepted folder is stored and saved through InputAreaChange.
  if (acceptsPath(folder)) m_baseSaveDir->setText(folder);
}

void TFormConfigBasic::pngBtnSelectStartUpFileClick() {
  const QString chosen = m_files.openFile(this, m_openDialogNoshiFile);
  if (chosen.isEmpty()) return;
  // The start-up file is stored as an absolute path.
  const QString path = QFileInfo(chosen).absoluteFilePath();
  if (acceptsPath(path)) m_startUpFilePath->setText(path);
}

void TFormConfigBasic::pngBtnResetClick() {
  if (m_config == nullptr) return;
  MessageBoxes& messages = m_session.messages();
  if (!Ask(messages, this, QStringLiteral("基本設定を初期状態に戻してよろしいですか？"))) return;
  // Reset, then reload the controls with their signals blocked, move the file dialogs, and save,
  // all before asking about the frames; a no only reports the settings change.
  m_config->ResetDefaults();
  LoadControls();
  m_session.SetupFileDialogs(Cp932ToQString(m_config->BaseSaveDir));
  prepareStartUpFileDialog();
  saveSettings();
  if (!Ask(messages, this, QStringLiteral("現在編集中の全ての文字枠に設定を反映しますか？"))) {
    m_session.settingsChanged();
    return;
  }
  TThStringFrameList& frames = m_session.document().StringFrames;
  // Yes sets all three frame settings at once, then reports the document changed.
  frames.SetLineSpaceAll(m_config->LineSpace);
  frames.SetFontNameAll(m_config->FontName);
  frames.SetFontBoldAll(m_config->FontBold);
  m_session.documentChanged(DocumentChange::AppliedToAll);
}

void TFormConfigBasic::saveSettings() {
  const LocalPath path = m_session.dataFolder().BasicConfigPath();
  // Nothing is saved, and nothing is reported, when the session refuses to replace the file; a
  // save that returns false reports the config's last error.
  if (!m_session.mayReplace(path, this) || m_config->SaveToFile(path)) return;
  ReportUnwritable(m_session.messages(), this, path, m_config->LastError());
}

bool TFormConfigBasic::acceptsPath(const QString& path) {
  // Only paths that CP932 can hold are accepted; otherwise the message names the first character
  // that failed to convert.
  const Cp932Encoding converted = QStringToCp932(path);
  if (converted) return true;
  Inform(m_session.messages(), this,
         QStringLiteral("「%1」にはこのプログラムで扱えない文字「%2」が含まれているため選択できません。")
             .arg(QDir::toNativeSeparators(path), FailedCharacter(converted)));
  return false;
}
