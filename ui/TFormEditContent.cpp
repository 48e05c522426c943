// The dialog that edits one frame's text and font.
#include "ui/TFormEditContent.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThStringFrame.h"
#include "platform/Cp932QString.h"
#include "platform/MessageBoxes.h"
#include "ui/ColorSwatch.h"
#include "ui/ComboHelpers.h"
#include "ui/Cp932Input.h"
#include "ui/LineSpaceList.h"
#include "ui/NoshiSession.h"
#include "ui/StandardMessages.h"
#include "ui/VerticalFontNames.h"
#include "ui/WindowFonts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Client sizes at 96 dpi: the whole dialog, and the short one of CSV mode without the texts.
constexpr int DesignWidth = 560;
constexpr int NormalHeight = 351;
constexpr int CsvHeight = 191;
// Given as the size list's fallback to SelectComboItem and ComboItemOr.
constexpr int DefaultFontSize = 20;
constexpr int LabelPixels = 15;

// The frame default's name, converted from code page 932 on each call.
QString DefaultFontName() { return Cp932ToQString(DefaultFrameFontName); }

// The memos show plain line breaks; the frame keeps CR LF.
QString MemoText(const Cp932Text& text) {
  // Only CR LF pairs become LF; the memo text is compared against this in LoadControls and
  // InputAreaChange.
  return Cp932ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Takes memo by value and turns each LF into CR LF, so a, LF, b becomes a, CR LF, b, before the
// conversion whose result callers test before use.
Cp932Encoding FrameText(QString memo) { return QStringToCp932(memo.replace(u'\n', QStringLiteral("\r\n"))); }

// Wraps one control in a titled group box with a horizontal layout; the caller's layout takes the
// box.
QGroupBox* Group(const char* objectName, const char* title, QWidget* content) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  group->setObjectName(QString::fromLatin1(objectName));
  group->setFont(FormFont(LabelPixels));
  auto* layout = new QHBoxLayout(group);
  layout->setContentsMargins(8, 4, 8, 6);
  layout->addWidget(content);
  return group;
}

// A checkable 32 × 32 button used for bold and the four layout choices.
QToolButton* Toggle(const char* objectName, const char* text) {
  auto* button = new QToolButton;
  button->setObjectName(QString::fromLatin1(objectName));
  button->setText(QString::fromUtf8(text));
  button->setCheckable(true);
  button->setFixedSize(32, 32);
  button->setFont(FormFont(16));
  return button;
}

}  // namespace

TFormEditContent::TFormEditContent(NoshiSession& session, QWidget* parent) : QDialog(parent), m_session(session) {
  setObjectName(QStringLiteral("TFormEditContent"));
  setWindowTitle(QStringLiteral("編集"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(FormFont(24));
  buildControls();
  // The font list is filled before LoadControls can select in it; m_fontNames keeps the same items
  // for ListedFontName.
  m_fontNames = VerticalFontNames(session.fonts());
  m_fontList->addItems(m_fontNames);
  // Starts on the default face until a frame is loaded.
  SelectComboItem(m_fontList, DefaultFontName(), DefaultFontName());
  // Sizes the dialog before any prepare, with m_drawMode as initialised.
  fitToDrawMode();

  // Each control passes itself as sender, which InputAreaChange uses to choose the change kind and
  // the all-frames question.
  for (QComboBox* list : {m_fontList, m_fontSize, m_lineSpace})
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] { InputAreaChange(list); });
  connect(m_fontBold, &QToolButton::clicked, this, [this] { InputAreaChange(m_fontBold); });
  // idClicked comes from clicks, not from setChecked, so LoadControls choosing a button does not
  // reach here.
  connect(m_layout, &QButtonGroup::idClicked, this, [this] { InputAreaChange(m_layout); });
  for (QPlainTextEdit* memo : {m_content, m_mergeString}) {
    // Ctrl+Z belongs to the document's history, which also holds these texts.
    memo->setUndoRedoEnabled(false);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { InputAreaChange(memo); });
  }
  connect(m_fontColor, &ColorSwatch::pressed, this, &TFormEditContent::ShapeFontColorMouseDown);
  // Undo and redo change the frame under the dialog.
  connect(&session.history(), &DocumentHistory::restored, this, [this] {
    // Reloads only while a frame is held; done clears it, so a restore after closing touches
    // nothing.
    if (m_editedFrame != nullptr) LoadControls();
  });
}

void TFormEditContent::buildControls() {
  m_fontList = new QComboBox;
  m_fontList->setObjectName(QStringLiteral("CBFontList"));
  m_fontList->setFont(FormFont(LabelPixels));
  m_fontList->setMinimumContentsLength(12);
  m_fontSize = new QComboBox;
  m_fontSize->setObjectName(QStringLiteral("CBFontSize"));
  m_fontSize->setFont(FormFont(LabelPixels));
  // 93 sizes, 8 to 100.
  for (int size = 8; size <= 100; ++size) m_fontSize->addItem(QString::number(size));
  m_fontColor = new ColorSwatch(QStringLiteral("ShapeFontColor"), 35);
  m_fontBold = Toggle("SBtnFontBold", "B");
  QFont bold = m_fontBold->font();
  bold.setBold(true);
  m_fontBold->setFont(bold);

  auto* layoutButtons = new QWidget;
  auto* layoutRow = new QHBoxLayout(layoutButtons);
  layoutRow->setContentsMargins(0, 0, 0, 0);
  layoutRow->setSpacing(2);
  m_layout = new QButtonGroup(this);
  // Ids 0 to 3 go to top, centre, bottom and equal in that order and are stored as the frame's
  // FontLayout.
  m_layout->setExclusive(true);
  const std::pair<const char*, const char*> layouts[] = {
      {"SBtnLayoutTop", "上"}, {"SBtnLayoutCenter", "中"}, {"SBtnLayoutBottom", "下"}, {"SBtnLayoutEquality", "均"}};
  int id = 0;
  for (const auto& [name, text] : layouts) {
    QToolButton* button = Toggle(name, text);
    m_layout->addButton(button, id++);
    layoutRow->addWidget(button);
  }

  auto* lineSpace = new QWidget;
  auto* lineSpaceRow = new QHBoxLayout(lineSpace);
  lineSpaceRow->setContentsMargins(0, 0, 0, 0);
  m_lineSpace = new QComboBox;
  m_lineSpace->setObjectName(QStringLiteral("CBLineSpace"));
  m_lineSpace->setFont(FormFont(LabelPixels));
  FillLineSpaceList(*m_lineSpace);
  auto* percent = new QLabel(QStringLiteral("%"));
  percent->setFont(FormFont(LabelPixels));
  lineSpaceRow->addWidget(m_lineSpace);
  lineSpaceRow->addWidget(percent);

  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(Group("GBFontList", "書体", m_fontList), 1);
  fontRow->addWidget(Group("GBFontSize", "サイズ", m_fontSize));
  fontRow->addWidget(Group("GBFontColor", "墨色", m_fontColor));
  fontRow->addWidget(Group("GBFontBold", "太字", m_fontBold));
  auto* styleRow = new QHBoxLayout;
  styleRow->addWidget(Group("GBFontLayout", "レイアウト", layoutButtons));
  styleRow->addWidget(Group("GBLineSpace", "行間", lineSpace));
  styleRow->addStretch(1);

  m_contentLabel = new QLabel(QStringLiteral("内容"));
  m_contentLabel->setObjectName(QStringLiteral("lblContent"));
  m_content = new QPlainTextEdit;
  m_content->setObjectName(QStringLiteral("MemoContent"));
  m_mergeLabel = new QLabel(QStringLiteral("合成文字"));
  m_mergeLabel->setObjectName(QStringLiteral("lblMergeString"));
  m_mergeString = new QPlainTextEdit;
  m_mergeString->setObjectName(QStringLiteral("MemoMergeString"));
  m_insertMerge = new QPushButton(QStringLiteral("←挿入"));
  m_insertMerge->setObjectName(QStringLiteral("pngBtnInsertMergeString"));
  m_insertMerge->setToolTip(QStringLiteral("合成文字を置く位置として「#」を内容に入れます"));
  m_insertMerge->setCursor(Qt::PointingHandCursor);
  // Users confirm a choice in a list with Enter; that must never put a mark into the text.
  m_insertMerge->setAutoDefault(false);
  m_insertMerge->setDefault(false);
  connect(m_insertMerge, &QPushButton::clicked, this, &TFormEditContent::pngBtnInsertMergeStringClick);
  for (QWidget* text : std::initializer_list<QWidget*>{m_contentLabel, m_mergeLabel, m_insertMerge})
    text->setFont(FormFont(LabelPixels));
  for (QPlainTextEdit* memo : {m_content, m_mergeString}) memo->setFont(InputFont(18));

  auto* texts = new QGridLayout;
  texts->addWidget(m_contentLabel, 0, 0);
  texts->addWidget(m_mergeLabel, 0, 2);
  texts->addWidget(m_content, 1, 0);
  texts->addWidget(m_insertMerge, 1, 1, Qt::AlignVCenter);
  texts->addWidget(m_mergeString, 1, 2);
  // Content gets 3 parts of the width and the merge text 2; column 1 holds only the insert button.
  texts->setColumnStretch(0, 3);
  texts->setColumnStretch(2, 2);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 10);
  layout->addLayout(fontRow);
  layout->addLayout(styleRow);
  layout->addLayout(texts, 1);
}

void TFormEditContent::fitToDrawMode() {
  // CSV mode hides both texts, their labels and the insert button, and takes the short height.
  const bool csv = m_drawMode == DrawMode::Csv;
  for (QWidget* control :
       std::initializer_list<QWidget*>{m_contentLabel, m_content, m_mergeLabel, m_mergeString, m_insertMerge})
    control->setVisible(!csv);
  const double scale = std::max(1.0, logicalDpiY() / 96.0);
  // At 144 dpi the scale is 1.5: 560 × 351 becomes 840 × 526, and the CSV height 191 becomes 286,
  // the fraction cut by static_cast.
  setFixedSize(static_cast<int>(DesignWidth * scale), static_cast<int>((csv ? CsvHeight : NormalHeight) * scale));
}

int TFormEditContent::Execute(TThStringFrame& frame, const TThBasicConfig& basicConfig, std::uint8_t drawMode) {
  prepare(frame, basicConfig, drawMode);
  return exec();
}

void TFormEditContent::prepare(TThStringFrame& frame, const TThBasicConfig& basicConfig, std::uint8_t drawMode) {
  // Only pointers are kept, so every edit goes straight into frame.
  m_editedFrame = &frame;
  m_basicConfig = &basicConfig;
  m_drawMode = drawMode;
  LoadControls();
}

void TFormEditContent::done(int result) {
  // The frame may go with the next document; nothing of it is kept once the dialog is closed.
  m_editedFrame = nullptr;
  m_session.history().closeBurst();
  QDialog::done(result);
}

void TFormEditContent::LoadControls() {
  if (m_editedFrame == nullptr) return;
  // Every control whose signal reaches InputAreaChange is blocked, so filling them writes nothing
  // back to the frame.
  std::vector<QSignalBlocker> blockers;
  for (QObject* control : std::initializer_list<QObject*>{m_fontList, m_fontSize, m_lineSpace, m_fontBold, m_layout,
                                                          m_content, m_mergeString, m_fontColor})
    blockers.emplace_back(control);
  const TThStringFrame& frame = *m_editedFrame;
  // The frame's face goes through ListedFontName with the list's names before selection; the
  // default face is the fallback.
  SelectComboItem(m_fontList, ListedFontName(m_fontNames, Cp932ToQString(frame.FontName), m_session.fonts()),
                  DefaultFontName());
  SelectComboItem(m_fontSize, QString::number(frame.FontSize), QString::number(DefaultFontSize));
  m_fontColor->setColor(frame.FontColor);
  m_fontBold->setChecked(frame.FontBold);
  // A FontLayout with no button, above 3, checks nothing and the group keeps its former choice.
  if (QAbstractButton* button = m_layout->button(frame.FontLayout)) button->setChecked(true);
  // A spacing the list lacks falls back to 0.
  SelectComboItem(m_lineSpace, QString::number(frame.LineSpace), QStringLiteral("0"));
  // Setting an unchanged text would move the caret back while the user types.
  if (m_content->toPlainText() != MemoText(frame.Content)) m_content->setPlainText(MemoText(frame.Content));
  if (m_mergeString->toPlainText() != MemoText(frame.MergeString))
    m_mergeString->setPlainText(MemoText(frame.MergeString));
  // Refit, as prepare may have changed the draw mode.
  fitToDrawMode();
}

// Copies every control into the frame on each change, then reports the change to the session.
void TFormEditContent::InputAreaChange(QObject* sender) {
  if (m_editedFrame == nullptr) return;
  MessageBoxes& messages = m_session.messages();
  const QString content = m_content->toPlainText();
  const QString mergeString = m_mergeString->toPlainText();
  // A memo reports each change of the input method's preedit too, which leaves its text as it was.
  if ((sender == m_content || sender == m_mergeString) && content == MemoText(m_editedFrame->Content) &&
      mergeString == MemoText(m_editedFrame->MergeString))
    return;
  // A text that code page 932 cannot hold undoes the whole change: LoadControls puts the frame's
  // stored values back into every control.
  if (!AcceptsCp932(content, messages, this) || !AcceptsCp932(mergeString, messages, this)) {
    LoadControls();
    return;
  }
  TThStringFrame& frame = *m_editedFrame;
  // A face whose name the document cannot hold leaves the frame's face as it was.
  if (const Cp932Encoding font = QStringToCp932(ComboItemOr(m_fontList, m_fontList->currentIndex(), DefaultFontName())))
    frame.FontName = *font.text();
  // Size, colour, bold and spacing are written whichever control sent the change.
  frame.FontSize = ComboItemOr(m_fontSize, m_fontSize->currentIndex(), QString::number(DefaultFontSize)).toInt();
  frame.FontColor = m_fontColor->color();
  frame.FontBold = m_fontBold->isChecked();
  // checkedId is −1 when no button is checked; the frame then keeps its layout.
  if (m_layout->checkedId() >= 0) frame.FontLayout = static_cast<std::uint8_t>(m_layout->checkedId());
  frame.LineSpace = ComboItemOr(m_lineSpace, m_lineSpace->currentIndex(), QStringLiteral("0")).toInt();
  // Each text is stored only when its conversion succeeds.
  if (const Cp932Encoding text = FrameText(content)) frame.Content = *text.text();
  if (const Cp932Encoding text = FrameText(mergeString)) frame.MergeString = *text.text();

  TThStringFrameList& frames = m_session.document().StringFrames;
  // Typing in either memo is reported as FrameTextTyped, every other control as FrameEdited.
  DocumentChange change = sender == m_content || sender == m_mergeString ? DocumentChange::FrameTextTyped
                                                                         : DocumentChange::FrameEdited;
  // Only the spacing and face lists ask about all frames; a yes widens the change to AppliedToAll.
  if (sender == m_lineSpace) {
    if (Ask(messages, this, QStringLiteral("現在編集中の全ての文字枠の行間設定を\r\n選択した設定に変更しますか？"))) {
      // The frame's own value, stored above, is the one spread to every frame.
      frames.SetLineSpaceAll(frame.LineSpace);
      change = DocumentChange::AppliedToAll;
    }
  } else if (sender == m_fontList) {
    if (Ask(messages, this, QStringLiteral("現在編集中の全ての文字枠の書体を\r\n選択した書体に変更しますか？"))) {
      frames.SetFontNameAll(frame.FontName);
      change = DocumentChange::AppliedToAll;
    }
  }
  // An edit here is as much the user's work as one in the main window, and must not go unsaved.
  m_session.documentChanged(change);
}

void TFormEditContent::ShapeFontColorMouseDown() {
  if (m_basicConfig == nullptr) return;
  // The next ink after the current one comes from the basic settings; without them a press does
  // nothing.
  m_fontColor->setColor(m_basicConfig->NextFontColor(m_fontColor->color()));
  InputAreaChange(m_fontColor);
}

// Inserts at the caret; the memo's textChanged then stores it like typing.
void TFormEditContent::pngBtnInsertMergeStringClick() { m_content->insertPlainText(QStringLiteral("#")); }
