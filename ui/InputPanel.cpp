// The input panel on the left of the main window: the title and names, or the CSV columns and rows.
#include "ui/InputPanel.h"

#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/MessageBoxes.h"
#include "ui/Cp932Input.h"
#include "ui/ImageButton.h"
#include "ui/StandardMessages.h"
#include "ui/WindowFonts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// Pixel size of the captions, the column lists and the navigation group.
constexpr int LabelPixels = 15;

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setProperty("heading", true);
  label->setFont(FormFont(17));
  return label;
}

// The memo keeps CR LF line ends in the frame and shows plain line breaks.
QString MemoText(const Cp932Text& content) {
  // Example: "A\r\nB" in the frame becomes "A\nB" in the memo.
  return Cp932ToQString(content).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The reverse of MemoText: each line feed becomes CR LF again; memo is taken by value so the
// replacement works on a copy.
QString ContentText(QString memo) { return memo.replace(u'\n', QStringLiteral("\r\n")); }

// Characters of a sample text shown beside a column's number before it is cut short.
constexpr qsizetype SampleLength = 12;

// A field as a one-line sample: line breaks as spaces, a long text cut with an ellipsis.
QString ColumnSample(const QString& field) {
  // simplified trims both ends and turns each run of whitespace, line breaks included, into one
  // space.
  QString sample = field.simplified();
  if (sample.size() <= SampleLength) return sample;
  // When the twelfth UTF-16 unit begins a surrogate pair, cutting after it would split the
  // character, so only eleven units are kept before the ellipsis.
  const qsizetype keep = sample.at(SampleLength - 1).isHighSurrogate() ? SampleLength - 1 : SampleLength;
  return sample.left(keep) + u'…';
}

// The fields of the table's first record, which the column lists show as samples.
QStringList FirstRowFields(const TThNoshiCsvManager& csv) {
  QStringList fields;
  for (const Cp932Text& field : csv.Lines.Fields(0)) fields.append(Cp932ToQString(field));
  return fields;
}

}  // namespace

// messages is held by reference and must outlive the panel.
InputPanel::InputPanel(MessageBoxes& messages, QWidget* parent) : QWidget(parent), m_messages(messages) {
  setObjectName(QStringLiteral("PanelEdit"));
  setFixedWidth(295);
  m_pages = new QTabWidget(this);
  m_pages->setObjectName(QStringLiteral("PCDrawMode"));
  m_pages->setDocumentMode(true);
  // The pages follow the document's mode only; the user switches with the mode buttons.
  m_pages->tabBar()->hide();
  m_normalPage = buildNormalPage();
  // The normal page must be built first: buildCsvPage calls setBrushFace, which touches m_brush as
  // well as m_brushCsv.
  m_csvPage = buildCsvPage();
  m_pages->addTab(m_normalPage, QStringLiteral("通常"));
  m_pages->addTab(m_csvPage, QStringLiteral("CSV"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_pages, 1);
  layout->addWidget(buildPrintPanel());

  // The labels are part of the buttons' looks, one size for each kind of button.
  for (ImageButton* button : findChildren<ImageButton*>()) button->setFont(FormFont(14));
  m_print->setFont(FormFont(20));
  // The window opens ready for the title to be typed.
  m_title->setFocus();
}

QWidget* InputPanel::buildNormalPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetNomal"));
  auto* background = new QFrame(page);
  background->setObjectName(QStringLiteral("ImgBGLeftNomal"));

  m_title = new QLineEdit(background);
  m_title->setObjectName(QStringLiteral("EditNoshiTitle"));
  m_title->setFont(InputFont(24));
  m_selectTemplate =
      new ImageButton(QStringLiteral("pngBtnSelectNoshiTemplate"), QStringLiteral("テンプレートから作成"),
                      ButtonIcon::SelectTemplate, ImageButton::Shape::Wide, background);
  m_names = new QPlainTextEdit(background);
  m_names->setObjectName(QStringLiteral("MemoNameList"));
  m_names->setFont(InputFont(24));
  // No wrapping keeps one name per line as typed, with both scroll bars always shown.
  m_names->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_names->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Ctrl+Z belongs to the document's history; a box's own would fork it.
  m_names->setUndoRedoEnabled(false);
  auto* toCsv = new ImageButton(QStringLiteral("pngBtnChangeDrawModeToCsv"), QStringLiteral("CSVモード"),
                                ButtonIcon::CsvMode, ImageButton::Shape::Wide, background);
  toCsv->setToolTip(QStringLiteral("CSVファイルから差込印刷するモードに切り替えます"));
  connect(toCsv, &ImageButton::clicked, this, &InputPanel::pngBtnChangeDrawModeToCsvClick);
  // Every text change calls InputAreaChange, including a programmatic setText; UpdateInputControls
  // blocks these signals so writing the document back is not taken for typing.
  connect(m_title, &QLineEdit::textChanged, this, [this] { InputAreaChange(DocumentChange::TitleTyped); });
  connect(m_names, &QPlainTextEdit::textChanged, this, [this] { InputAreaChange(DocumentChange::NamesTyped); });
  m_brush = makeBrushButton("pngBtnBrushFont", background);

  auto* layout = new QVBoxLayout(background);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(6);
  layout->addWidget(Heading(QStringLiteral("表書き"), background));
  layout->addWidget(m_title);
  layout->addWidget(m_selectTemplate);
  layout->addSpacing(10);
  layout->addWidget(Heading(QStringLiteral("お名前"), background));
  layout->addWidget(m_names, 1);
  layout->addWidget(m_brush);
  layout->addWidget(toCsv);

  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(background);
  return page;
}

QWidget* InputPanel::buildCsvPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetCsv"));
  m_loadCsv = new ImageButton(QStringLiteral("pngBtnLoadCsvFile"), QStringLiteral("CSVファイル読込"),
                              ButtonIcon::LoadCsv, ImageButton::Shape::Wide, page);
  m_clearCsv = new ImageButton(QStringLiteral("pngBtnClearCsv"), QStringLiteral("クリア"), ButtonIcon::ClearCsv,
                               ImageButton::Shape::Small, page);
  auto* toNormal = new ImageButton(QStringLiteral("pngBtnChangeDrawModeToNomal"), QStringLiteral("通常モード"),
                                   ButtonIcon::NormalMode, ImageButton::Shape::Wide, page);
  toNormal->setToolTip(QStringLiteral("表書きとお名前を入力するモードに切り替えます"));
  connect(toNormal, &ImageButton::clicked, this, &InputPanel::pngBtnChangeDrawModeToNomalClick);
  m_brushCsv = makeBrushButton("pngBtnBrushFontCsv", page);
  // With an empty face both brush buttons start disabled, with the tooltip saying no brush face is
  // installed.
  setBrushFace({});

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(m_loadCsv, 1);
  fileRow->addWidget(m_clearCsv);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);
  layout->addLayout(fileRow);
  layout->addWidget(buildCsvControl());
  layout->addStretch(1);
  layout->addWidget(m_brushCsv);
  layout->addWidget(toNormal);
  return page;
}

// The list has no parent yet; adding it to the grid reparents it.
QComboBox* InputPanel::addColumnList(const char* objectName) {
  auto* list = new QComboBox;
  list->setObjectName(QString::fromLatin1(objectName));
  list->setEditable(false);
  list->setFont(FormFont(LabelPixels));
  list->setMinimumContentsLength(6);
  // Any list's change makes ColumnChoiceChange re-read and store all six choices at once.
  connect(list, &QComboBox::currentIndexChanged, this, &InputPanel::ColumnChoiceChange);
  return list;
}

QWidget* InputPanel::buildCsvControl() {
  m_csvControl = new QWidget;
  m_csvControl->setObjectName(QStringLiteral("PanelCsvControl"));
  auto* background = new QFrame(m_csvControl);
  background->setObjectName(QStringLiteral("ImgBGCsvControl"));

  // UpdateInputControls pairs stored[i] with m_columnLists[i], so its array must list the columns
  // in the enum's order: title, its left, its right, then the same for names.
  m_columnLists[Title] = addColumnList("CBCsvIndexTitle");
  m_columnLists[TitleLeft] = addColumnList("CBCsvIndexTitleLeft");
  m_columnLists[TitleRight] = addColumnList("CBCsvIndexTitleRight");
  m_columnLists[Name] = addColumnList("CBCsvIndexName");
  m_columnLists[NameLeft] = addColumnList("CBCsvIndexNameLeft");
  m_columnLists[NameRight] = addColumnList("CBCsvIndexNameRight");

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  // Each section: the heading, then the frame's own list and its right and left companions.
  const struct {
    const char* heading;
    const char* label;
    // Rows are shown in the order main, right, left, so the right frame's list comes above the
    // left's.
    ColumnList main, right, left;
  } sections[] = {{"上段の設定", "表書き", Title, TitleRight, TitleLeft},
                  {"下段の設定", "お名前", Name, NameRight, NameLeft}};
  int row = 0;
  for (const auto& section : sections) {
    // The heading spans both grid columns; row advances past it.
    grid->addWidget(Heading(QString::fromUtf8(section.heading), background), row++, 0, 1, 2);
    const std::pair<const char*, ColumnList> entries[] = {
        {section.label, section.main}, {"右枠", section.right}, {"左枠", section.left}};
    for (const auto& [label, list] : entries) {
      auto* caption = new QLabel(QString::fromUtf8(label), background);
      caption->setFont(FormFont(LabelPixels));
      grid->addWidget(caption, row, 0);
      // Each entry fills one grid row: caption in column 0, list in column 1.
      grid->addWidget(m_columnLists[list], row++, 1);
    }
  }

  auto* navigation = new QGroupBox(QStringLiteral("表示コントロール"), background);
  navigation->setFont(FormFont(LabelPixels));
  const struct {
    const char* objectName;
    const char* label;
    ButtonIcon icon;
    LineStep step;
  } buttons[] = {{"pngBtnFirstLine", "最初の行へ", ButtonIcon::FirstLine, LineStep::First},
                 {"pngBtnPrevLine", "", ButtonIcon::PrevLine, LineStep::Previous},
                 {"pngBtnNextLine", "", ButtonIcon::NextLine, LineStep::Next},
                 {"pngBtnLastLine", "最後の行へ", ButtonIcon::LastLine, LineStep::Last}};
  std::vector<ImageButton*> made;
  for (const auto& spec : buttons) {
    auto* button = new ImageButton(QString::fromLatin1(spec.objectName), QString::fromUtf8(spec.label), spec.icon,
                                   ImageButton::Shape::Small, navigation);
    const LineStep step = spec.step;
    connect(button, &ImageButton::clicked, this, [this, step] { pngBtnLineChangeClick(step); });
    made.push_back(button);
  }
  // made keeps the order of buttons: 0 first, 1 previous, 2 next, 3 last.
  made[1]->setToolTip(QStringLiteral("前の行へ"));
  made[2]->setToolTip(QStringLiteral("次の行へ"));
  m_lineLabel = new QLabel(navigation);
  m_lineLabel->setObjectName(QStringLiteral("lblDiplayLine"));
  m_lineLabel->setAlignment(Qt::AlignCenter);
  m_lineLabel->setFont(FormFont(20));
  auto* navigationLayout = new QGridLayout(navigation);
  // Top row: previous, the line label, next; the first and last buttons share the second row,
  // spanning columns 0 to 1 and 1 to 2, held to the left and right.
  navigationLayout->addWidget(made[1], 0, 0);
  navigationLayout->addWidget(m_lineLabel, 0, 1);
  navigationLayout->addWidget(made[2], 0, 2);
  navigationLayout->addWidget(made[0], 1, 0, 1, 2, Qt::AlignLeft);
  navigationLayout->addWidget(made[3], 1, 1, 1, 2, Qt::AlignRight);
  // The middle column takes the spare width, centring the line label between the arrows.
  navigationLayout->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(background);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  layout->addLayout(grid);
  layout->addWidget(navigation);
  auto* outer = new QVBoxLayout(m_csvControl);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(background);
  return m_csvControl;
}

QWidget* InputPanel::buildPrintPanel() {
  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("PanelPrintBtn"));
  m_print = new ImageButton(QStringLiteral("pngBtnPrint"), QStringLiteral("印刷実行"), ButtonIcon::Print,
                            ImageButton::Shape::Wide, panel);
  m_print->setToolTip(QStringLiteral("印刷プレビューを開いて印刷します (Ctrl+P)"));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(12, 8, 12, 10);
  layout->addWidget(m_print);
  return panel;
}

// The document is not owned; each handler returns early while it is null.
void InputPanel::setDocument(TThNoshiManager* document) { m_document = document; }

ImageButton* InputPanel::makeBrushButton(const char* objectName, QWidget* parent) {
  auto* button = new ImageButton(QString::fromLatin1(objectName), QStringLiteral("毛筆で書く"), ButtonIcon::BrushFont,
                                 ImageButton::Shape::Wide, parent);
  connect(button, &ImageButton::clicked, this, &InputPanel::pngBtnBrushFontClick);
  return button;
}

// An empty face disables both buttons, and pngBtnBrushFontClick also ignores a click while the
// face is empty.
void InputPanel::setBrushFace(const QString& face) {
  m_brushFace = face;
  for (ImageButton* button : {m_brush, m_brushCsv}) {
    button->setEnabled(!face.isEmpty());
    button->setToolTip(face.isEmpty() ? QStringLiteral("毛筆の書体が入っていません")
                                      : QStringLiteral("表書きとお名前を毛筆の書体（%1）で書きます").arg(face.mid(1)));
  }
}

void InputPanel::UpdateInputControls() {
  if (m_document == nullptr) return;
  // Without these blockers the writes below would emit textChanged and currentIndexChanged and
  // come back as user edits; all blockers release when the method returns.
  const QSignalBlocker titleBlocker(m_title);
  const QSignalBlocker namesBlocker(m_names);
  std::vector<QSignalBlocker> listBlockers;
  for (QComboBox* list : m_columnLists) listBlockers.emplace_back(list);
  const TThStringFrame* title = m_document->StringFrames.FindByKind(FrameKind::Title);
  const TThStringFrame* names = m_document->StringFrames.FindByKind(FrameKind::Name);
  // Setting an unchanged text would move the caret back while the user types.
  const QString titleText = title != nullptr ? Cp932ToQString(title->Content) : QString();
  if (m_title->text() != titleText) m_title->setText(titleText);
  const QString namesText = names != nullptr ? MemoText(names->Content) : QString();
  if (m_names->toPlainText() != namesText) m_names->setPlainText(namesText);

  // Hidden first, so it stays hidden in normal mode and, in CSV mode, shows only when the table
  // has records.
  m_csvControl->hide();
  const TThNoshiCsvManager& csv = m_document->CsvManager;
  if (m_document->DrawMode == DrawMode::Normal) {
    m_pages->setCurrentWidget(m_normalPage);
  } else if (m_document->DrawMode == DrawMode::Csv) {
    m_pages->setCurrentWidget(m_csvPage);
    const int columns = csv.MaxColumnCount();
    const std::int32_t stored[ColumnListCount] = {csv.ColumnTitle(), csv.ColumnTitleLeft(), csv.ColumnTitleRight(),
                                                  csv.ColumnName(),  csv.ColumnNameLeft(),  csv.ColumnNameRight()};
    const QStringList firstRow = FirstRowFields(csv);
    for (int list = 0; list < ColumnListCount; ++list) {
      // A stored index beyond any item selects "未選択" in FillColumnCombo.
      const int item = stored[list] >= 0 && stored[list] < columns ? stored[list] + 1 : 0;
      FillColumnCombo(*m_columnLists[list], firstRow, columns, item);
    }
    m_csvControl->setVisible(csv.Count() > 0);
    // CurrentLine counts from zero, so the first of three records shows as "1/3".
    m_lineLabel->setText(QStringLiteral("%1/%2").arg(csv.CurrentLine + 1).arg(csv.Count()));
  }
}

// Item 0 is "未選択" and item k stands for column k-1, the offset ColumnChoiceChange subtracts again.
void InputPanel::FillColumnCombo(QComboBox& list, const QStringList& firstRow, int columnCount, int index) {
  list.clear();
  list.addItem(QStringLiteral("未選択"));
  for (int column = 1; column <= columnCount; ++column) {
    // value gives an empty string past the first record's end, so such a column shows its number
    // alone.
    const QString sample = ColumnSample(firstRow.value(column - 1));
    // The first row's text tells the columns apart better than their numbers do.
    list.addItem(sample.isEmpty() ? QStringLiteral("%1列目").arg(column)
                                  : QStringLiteral("%1列目\u3000%2").arg(column).arg(sample));
  }
  // An index outside the filled items falls back to item 0.
  list.setCurrentIndex(index > 0 && index < list.count() ? index : 0);
}

// On refusal the boxes are rewritten from the document, which drops the text that cannot be
// stored.
bool InputPanel::acceptsText(const QString& text) {
  if (AcceptsCp932(text, m_messages, window())) return true;
  UpdateInputControls();
  return false;
}

void InputPanel::InputAreaChange(DocumentChange change) {
  if (m_document == nullptr) return;
  const QString title = m_title->text();
  // The memo is converted to CR LF first, so it compares in the form the frame stores.
  const QString names = ContentText(m_names->toPlainText());
  TThStringFrame* titleFrame = m_document->StringFrames.FindByKind(FrameKind::Title);
  TThStringFrame* namesFrame = m_document->StringFrames.FindByKind(FrameKind::Name);
  // The names box reports each change of the input method's preedit too, which leaves its text as it was.
  const auto holds = [](const TThStringFrame* frame, const QString& text) {
    // A missing frame counts as holding any text, so its box alone never makes a change.
    return frame == nullptr || Cp932ToQString(frame->Content) == text;
  };
  if (holds(titleFrame, title) && holds(namesFrame, names)) return;
  // The title is checked first; when it is refused, the names are not checked and only one message
  // appears.
  if (!acceptsText(title) || !acceptsText(names)) return;
  const Cp932Encoding titleText = QStringToCp932(title);
  const Cp932Encoding namesText = QStringToCp932(names);
  // Both conversions must succeed before either frame is written, so a frame is never left half
  // updated.
  if (!titleText || !namesText) return;
  if (titleFrame != nullptr) titleFrame->Content = *titleText.text();
  if (namesFrame != nullptr) namesFrame->Content = *namesText.text();
  // Emitted only after the frames hold the new text, with the kind of change passed on.
  emit documentEdited(change);
}

void InputPanel::ColumnChoiceChange() {
  if (m_document == nullptr) return;
  TThNoshiCsvManager& csv = m_document->CsvManager;
  // An unfilled list has no current item: index -1 stores -2, which means no column like every negative.
  csv.SetColumnTitle(m_columnLists[Title]->currentIndex() - 1);
  csv.SetColumnTitleLeft(m_columnLists[TitleLeft]->currentIndex() - 1);
  csv.SetColumnTitleRight(m_columnLists[TitleRight]->currentIndex() - 1);
  csv.SetColumnName(m_columnLists[Name]->currentIndex() - 1);
  csv.SetColumnNameLeft(m_columnLists[NameLeft]->currentIndex() - 1);
  csv.SetColumnNameRight(m_columnLists[NameRight]->currentIndex() - 1);
  // All six columns are stored each time, even when one list changed.
  emit documentEdited(DocumentChange::CsvColumnsChosen);
}

void InputPanel::pngBtnChangeDrawModeToCsvClick() { switchDrawMode(DrawMode::Normal, DrawMode::Csv); }

void InputPanel::pngBtnChangeDrawModeToNomalClick() { switchDrawMode(DrawMode::Csv, DrawMode::Normal); }

// Each button names the mode it expects to leave; a document in another mode gets a message and
// keeps its mode.
void InputPanel::switchDrawMode(std::uint8_t from, std::uint8_t to) {
  if (m_document == nullptr) return;
  if (m_document->DrawMode != from) {
    Inform(m_messages, window(), QStringLiteral("正しくない描画モードが設定されました"));
    return;
  }
  m_document->DrawMode = to;
  emit documentEdited(DocumentChange::ModeSwitched);
}

void InputPanel::pngBtnBrushFontClick() {
  if (m_document == nullptr || m_brushFace.isEmpty()) return;
  const Cp932Encoding face = QStringToCp932(m_brushFace);
  if (!face) return;
  // Only the title and name frames get the face; a kind with no frame is skipped.
  for (std::uint8_t kind : {FrameKind::Title, FrameKind::Name})
    if (TThStringFrame* frame = m_document->StringFrames.FindByKind(kind)) frame->FontName = *face.text();
  emit documentEdited(DocumentChange::BrushFaceChosen);
}

void InputPanel::pngBtnLineChangeClick(LineStep step) {
  if (m_document == nullptr) return;
  TThNoshiCsvManager& csv = m_document->CsvManager;
  switch (step) {
    case LineStep::Previous:
      csv.Prev();
      break;
    case LineStep::Next:
      csv.Next();
      break;
    case LineStep::First:
      csv.First();
      break;
    case LineStep::Last:
      csv.Last();
      break;
  }
  // Moving between records emits lineChanged, not documentEdited, so no DocumentChange kind goes
  // with it.
  emit lineChanged();
}
