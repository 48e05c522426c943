// The print dialog with its preview.
#include "ui/TFormPrint.h"

#include "common/PhraseWrap.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/ApplicationTitle.h"
#include "platform/Cp932QString.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/QtTextMetrics.h"
#include "print/PdfPrinterDevice.h"
#include "print/PrintJob.h"
#include "print/PrinterService.h"
#include "render/SheetRenderer.h"
#include "ui/DigitKeyFilter.h"
#include "ui/ImageButton.h"
#include "ui/NoshiSession.h"
#include "ui/PrinterList.h"
#include "ui/SheetPreview.h"
#include "ui/StandardMessages.h"
#include "ui/WindowFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

constexpr int LabelPixels = 15;
// UpDownAdjustPosClick adds or subtracts this step from the field's number and rounds to tenths,
// so 0.4 becomes 0.6 after one up click.
constexpr double OffsetStep = 0.2;  // mm per arrow click
// Passed to BetweenPhrases for the no-printer note, which has to fit inside the fixed-width
// settings column.
constexpr int NoteWidth = 300;      // pixels a line of the settings panel's notes may take

// The offset a field holds, 0 when its text is not a number.
double OffsetIn(const QLineEdit& field) {
  bool ok = false;
  const double value = field.text().toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0;
}

// A saved file opened in the desktop's viewer for its kind.
void OpenInViewer(const QUrl& file) { QDesktopServices::openUrl(file); }

// The printer as the list shows it: the name the user gave it, else its queue, and its state.
QString PrinterLabel(const InstalledPrinter& printer) {
  // Description is what the list shows when it has text; the queue name stands in when it is
  // empty.
  const QString name = printer.Description.isEmpty() ? printer.Name : printer.Description;
  // The checks run in order, so a printer that refuses jobs shows 受付停止 even when its State is
  // Stopped or Printing. Any state other than these three shows 待機中.
  const QString state = !printer.AcceptingJobs                    ? QStringLiteral("受付停止")
                        : printer.State == PrinterState::Stopped  ? QStringLiteral("停止中")
                        : printer.State == PrinterState::Printing ? QStringLiteral("印刷中")
                                                                  : QStringLiteral("待機中");
  // The name comes first, with the state after it in full-width parentheses.
  return QStringLiteral("%1（%2）").arg(name, state);
}

// Japanese text in lines no wider than width pixels, broken between phrases and never inside a word.
QString BetweenPhrases(const QString& text, const QFontMetrics& metrics, int width) {
  // WrapBetweenPhrases measures slices of the UTF-16 text through this function, which returns the
  // pixel advance of the slice in the label's font.
  const auto measure = [&metrics](std::u16string_view part) {
    return double(metrics.horizontalAdvance(QString::fromUtf16(part.data(), qsizetype(part.size()))));
  };
  QStringList lines;
  // Each wrapped line comes back as a UTF-16 string, and the lines are joined with newlines so
  // that a QLabel shows them as separate rows.
  for (const std::u16string& line : WrapBetweenPhrases(text.toStdU16String(), measure, width))
    lines.append(QString::fromStdU16String(line));
  return lines.join(u'\n');
}

// Every caption in the dialog shares the LabelPixels font.
QLabel* Caption(const char* text, QWidget* parent = nullptr) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setFont(FormFont(LabelPixels));
  return label;
}

QGroupBox* Group(const char* title) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  group->setFont(FormFont(LabelPixels));
  return group;
}

// The same keyFilter object goes on every field passed in, so a single DigitKeyFilter serves
// several spin boxes.
QSpinBox* SpinField(const char* objectName, QObject* keyFilter) {
  auto* field = new QSpinBox;
  field->setObjectName(QString::fromLatin1(objectName));
  field->setFont(FormFont(LabelPixels));
  field->setMinimumWidth(70);
  field->installEventFilter(keyFilter);
  return field;
}

// A label over a check box's text that ticks the box when clicked.
class ClickableLabel : public QLabel {
 public:
  // The label keeps a reference to the box, so the box must outlive the label; both sit in the
  // same group box.
  ClickableLabel(const QString& text, QCheckBox& box) : QLabel(text), m_box(box) { setCursor(Qt::PointingHandCursor); }

 protected:
  // The event is accepted so that it goes no further. click() emits clicked, which
  // connectChangeEvents links to InputAreaChange, so a click on the label updates the settings
  // just as a click on the box does.
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    m_box.click();
  }

 private:
  QCheckBox& m_box;
};

}  // namespace

// The constructor builds every control, but the dialog holds no document until prepare runs.
TFormPrint::TFormPrint(NoshiSession& session, FileDialogs& files, PrinterService& printers, QWidget* parent)
    : QDialog(parent), m_session(session), m_files(files), m_printers(printers), m_openFile(OpenInViewer) {
  setObjectName(QStringLiteral("TFormPrint"));
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setFont(FormFont(24));
  setMinimumSize(950, 640);
  resize(950, 640);

  auto* settings = new QWidget;
  settings->setObjectName(QStringLiteral("PanelConfig"));
  // The settings column keeps a fixed width and the preview takes the rest of the window.
  settings->setFixedWidth(362);
  auto* settingsLayout = new QVBoxLayout(settings);
  settingsLayout->setContentsMargins(12, 12, 12, 12);
  settingsLayout->setSpacing(10);
  settingsLayout->addWidget(buildSettings());
  settingsLayout->addWidget(buildCsvControl());
  // The stretch pushes the buttons to the bottom of the column.
  settingsLayout->addStretch(1);
  settingsLayout->addWidget(buildButtons());

  auto* previewPanel = new QWidget;
  previewPanel->setObjectName(QStringLiteral("PanelPreview"));
  previewPanel->setAutoFillBackground(true);
  // The sheet preview is drawn over a black background.
  QPalette black = previewPanel->palette();
  black.setColor(QPalette::Window, Qt::black);
  previewPanel->setPalette(black);
  m_preview = new SheetPreview(session.metafilePainter(), previewPanel);
  auto* previewLayout = new QVBoxLayout(previewPanel);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  previewLayout->addWidget(m_preview);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(settings);
  layout->addWidget(previewPanel, 1);
  // This call must come after all the build functions, because it connects signals of controls
  // whose pointers stay null until those functions have run.
  connectChangeEvents();
}

QWidget* TFormPrint::buildSettings() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  // The filter is parented to the dialog so that it lives as long as the spin fields that use it.
  auto* onlyNumbers = new DigitKeyFilter(QString(), this);

  QGroupBox* printing = Group("印刷設定");
  m_printerList = new PrinterList;
  m_printerList->setObjectName(QStringLiteral("CBPrinterList"));
  m_printerList->setFont(FormFont(LabelPixels));
  m_printerList->setMinimumContentsLength(14);
  m_printerList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The caption starts empty so that its LabelPixels font is set first. The wrapping below then
  // measures with that font's metrics.
  m_noPrinterNote = Caption("");
  m_noPrinterNote->setObjectName(QStringLiteral("lblNoPrinter"));
  m_noPrinterNote->setText(
      BetweenPhrases(QStringLiteral("プリンターがありません。システムの設定の「プリンター」から追加してください。"),
                     m_noPrinterNote->fontMetrics(), NoteWidth));
  m_noPrinterNote->setStyleSheet(QStringLiteral("color: #b3282d;"));
  // The note stays hidden until LoadPrinterList finds no printers.
  m_noPrinterNote->hide();
  m_printerConfig = new ImageButton(QStringLiteral("pngBtnPrinterConfig"), QStringLiteral("設定"),
                                    ButtonIcon::BasicConfig, ImageButton::Shape::Small);
  m_printerConfig->setFont(FormFont(13));
  m_printerConfig->setToolTip(QStringLiteral("プリンターの設定画面を開きます"));
  connect(m_printerConfig, &ImageButton::clicked, this, &TFormPrint::pngBtnPrinterConfigClick);
  m_printNum = SpinField("SEPrintNum", onlyNumbers);
  // QSpinBox::setValue clamps a stored copy count that falls outside these bounds.
  m_printNum->setRange(TThPrintConfig::MinCopies, TThPrintConfig::MaxCopies);
  // Row 0 holds the caption across both columns, row 1 the list and its settings button, row 2 the
  // note and row 3 the copy count.
  auto* grid = new QGridLayout(printing);
  grid->addWidget(Caption("プリンター"), 0, 0, 1, 2);
  grid->addWidget(m_printerList, 1, 0);
  grid->addWidget(m_printerConfig, 1, 1);
  grid->addWidget(m_noPrinterNote, 2, 0, 1, 2);
  auto* copies = new QHBoxLayout;
  copies->addWidget(Caption("印刷枚数"));
  copies->addWidget(m_printNum);
  copies->addStretch(1);
  grid->addLayout(copies, 3, 0, 1, 2);
  column->addWidget(printing);

  QGroupBox* position = Group("印刷位置微調整");
  auto* positionLayout = new QVBoxLayout(position);
  // offsetRow assigns m_posLeft and m_posTop through its reference parameter.
  positionLayout->addWidget(offsetRow("横", m_posLeft, "UpDownLeft", Offset::Left));
  positionLayout->addWidget(offsetRow("縦", m_posTop, "UpDownTop", Offset::Top));
  column->addWidget(position);

  QGroupBox* options = Group("印刷オプション");
  m_containBGImage = new QCheckBox;
  m_containBGImage->setObjectName(QStringLiteral("CBContainBGImage"));
  // The check box has no text of its own, so this label serves as its caption and also toggles it.
  auto* label = new ClickableLabel(QStringLiteral("水引も含めて印刷する"), *m_containBGImage);
  label->setObjectName(QStringLiteral("lblContainBGImage"));
  label->setFont(FormFont(LabelPixels));
  auto* optionRow = new QHBoxLayout(options);
  optionRow->addWidget(m_containBGImage);
  optionRow->addWidget(label, 1);
  column->addWidget(options);
  return box;
}

// field is an out-parameter that receives the new line edit. offset chooses its object name and
// the field that the arrows adjust.
QWidget* TFormPrint::offsetRow(const char* caption, QLineEdit*& field, const char* upDownName, Offset offset) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Caption(caption));
  // "0.0" is only a starting text, which LoadControls replaces with the stored offset.
  field = new QLineEdit(QStringLiteral("0.0"));
  field->setObjectName(QString::fromLatin1(offset == Offset::Left ? "EditPrintPosLeft" : "EditPrintPosTop"));
  field->setFont(FormFont(LabelPixels));
  field->setAlignment(Qt::AlignRight);
  field->setMaximumWidth(100);
  // The filter is parented to the field, so the two are destroyed together.
  field->installEventFilter(new DigitKeyFilter(QStringLiteral("."), field));
  // Text from an input method does not pass the key filter; the validator holds it to the same set.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9.]*")), field));
  auto* arrows = new QWidget;
  arrows->setObjectName(QString::fromLatin1(upDownName));
  auto* arrowLayout = new QVBoxLayout(arrows);
  arrowLayout->setContentsMargins(0, 0, 0, 0);
  arrowLayout->setSpacing(0);
  // With auto-repeat, holding an arrow emits clicked again and again. Each repeat is one 0.2 step,
  // and each setText fires textChanged, then InputAreaChange, then a redraw of the preview.
  for (const bool up : {true, false}) {
    auto* arrow = new QToolButton;
    arrow->setObjectName(QString::fromLatin1(up ? "Up" : "Down"));
    arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    arrow->setFixedSize(22, 14);
    arrow->setAutoRepeat(true);
    arrow->setToolTip(up ? QStringLiteral("0.2mm 増やす") : QStringLiteral("0.2mm 減らす"));
    connect(arrow, &QToolButton::clicked, this, [this, offset, up] { UpDownAdjustPosClick(offset, up); });
    arrowLayout->addWidget(arrow);
  }
  layout->addWidget(field);
  layout->addWidget(arrows);
  layout->addWidget(Caption("mm"));
  layout->addStretch(1);
  return row;
}

QWidget* TFormPrint::buildCsvControl() {
  // The widget is kept as a member so that LoadControls can hide it outside CSV mode.
  m_csvControl = new QWidget;
  m_csvControl->setObjectName(QStringLiteral("PanelCsvControl"));
  auto* onlyNumbers = new DigitKeyFilter(QString(), this);
  auto* column = new QVBoxLayout(m_csvControl);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  QGroupBox* range = Group("差込印刷設定");
  m_pageFrom = SpinField("SEPageFrom", onlyNumbers);
  m_pageTo = SpinField("SEPageTo", onlyNumbers);
  // LoadControls replaces the placeholder with the real row count.
  m_pageCount = Caption("XXページ中");
  m_pageCount->setObjectName(QStringLiteral("lblPrintRange_2"));
  auto* rangeGrid = new QGridLayout(range);
  rangeGrid->addWidget(Caption("印刷範囲"), 0, 0);
  rangeGrid->addWidget(m_pageCount, 0, 1, 1, 3, Qt::AlignRight);
  rangeGrid->addWidget(m_pageFrom, 1, 0);
  rangeGrid->addWidget(Caption("～"), 1, 1, Qt::AlignCenter);
  rangeGrid->addWidget(m_pageTo, 1, 2);
  rangeGrid->addWidget(Caption("ページまで"), 1, 3);
  column->addWidget(range);

  QGroupBox* preview = Group("差込プレビュー");
  m_pageNo = SpinField("SEPageNo", onlyNumbers);
  auto* previous =
      new ImageButton(QStringLiteral("pngBtnPrevPage"), QString(), ButtonIcon::PrevLine, ImageButton::Shape::Small);
  previous->setToolTip(QStringLiteral("前のページ"));
  auto* next =
      new ImageButton(QStringLiteral("pngBtnNextPage"), QString(), ButtonIcon::NextLine, ImageButton::Shape::Small);
  next->setToolTip(QStringLiteral("次のページ"));
  // The two buttons wrap around at the ends; see pngBtnPageChangeClick.
  connect(previous, &ImageButton::clicked, this, [this] { pngBtnPageChangeClick(PageStep::Previous); });
  connect(next, &ImageButton::clicked, this, [this] { pngBtnPageChangeClick(PageStep::Next); });
  auto* row = new QHBoxLayout(preview);
  row->addWidget(previous);
  row->addWidget(m_pageNo);
  row->addWidget(Caption("ページ目"));
  row->addWidget(next);
  row->addStretch(1);
  column->addWidget(preview);
  return m_csvControl;
}

QWidget* TFormPrint::buildButtons() {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* cancel = new ImageButton(QStringLiteral("pngBtnCancel"), QStringLiteral("キャンセル"), ButtonIcon::Cancel,
                                 ImageButton::Shape::Wide);
  auto* print = new ImageButton(QStringLiteral("pngBtnPrint"), QStringLiteral("印刷する"), ButtonIcon::Print,
                                ImageButton::Shape::Wide);
  auto* pdf = new ImageButton(QStringLiteral("pngBtnSavePdf"), QStringLiteral("PDFに保存"), ButtonIcon::PdfSave,
                              ImageButton::Shape::Wide);
  pdf->setToolTip(QStringLiteral("同じページをPDFファイルに書き出します"));
  // With setMinimumWidth(0) the grid can size the three buttons to fit the fixed column.
  for (ImageButton* button : {cancel, print, pdf}) {
    button->setFont(FormFont(16));
    button->setMinimumWidth(0);
  }
  // Cancel goes through done, which drops the document.
  connect(cancel, &ImageButton::clicked, this, &TFormPrint::reject);
  connect(print, &ImageButton::clicked, this, &TFormPrint::pngBtnPrintClick);
  connect(pdf, &ImageButton::clicked, this, &TFormPrint::pngBtnSavePdfClick);
  // The PDF button spans both columns above Cancel and Print.
  grid->addWidget(pdf, 0, 0, 1, 2);
  grid->addWidget(cancel, 1, 0);
  grid->addWidget(print, 1, 1);
  return box;
}

// Returns exec's result: Accepted after a successful print or PDF export, Rejected on Cancel or on
// closing the window.
int TFormPrint::Execute(TThNoshiManager& document, TThPrintConfig& printConfig, const TThBasicConfig& basicConfig) {
  prepare(document, printConfig, basicConfig);
  return exec();
}

// The pointers are set first because LoadControls and UpdatePreview read them. The printer list is
// also filled before LoadControls, so that findData can find the stored printer.
void TFormPrint::prepare(TThNoshiManager& document, TThPrintConfig& printConfig, const TThBasicConfig& basicConfig) {
  m_document = &document;
  m_printConfig = &printConfig;
  m_basicConfig = &basicConfig;
  m_preview->setDocument(&document);
  LoadPrinterList();
  LoadControls();
  UpdatePreview();
}

// QDialog::done ends exec before the clean-up runs. From then on m_document is null, and every
// handler that checks it returns at once.
void TFormPrint::done(int result) {
  QDialog::done(result);
  // Nothing of the document is kept once the dialog is closed.
  m_preview->setDocument(nullptr);
  m_preview->setSheet(Metafile());
  m_document = nullptr;
}

void TFormPrint::connectChangeEvents() {
  // Every control leads to the same handler, which reads all of them back into the settings.
  const auto change = [this] { InputAreaChange(); };
  connect(m_printerList, &QComboBox::currentIndexChanged, this, change);
  // The list is reloaded each time it is about to open, so printers added or removed while the
  // dialog is up show up in it.
  connect(m_printerList, &PrinterList::aboutToOpen, this, &TFormPrint::refreshPrinterList);
  for (QSpinBox* field : {m_printNum, m_pageFrom, m_pageTo, m_pageNo}) connect(field, &QSpinBox::valueChanged, this, change);
  for (QLineEdit* field : {m_posLeft, m_posTop}) connect(field, &QLineEdit::textChanged, this, change);
  // clicked is emitted only by user clicks and click(), not by setChecked, so loading the box
  // never writes it back.
  connect(m_containBGImage, &QCheckBox::clicked, this, change);
}

void TFormPrint::LoadPrinterList() {
  // Blocking the signals stops clear, addItem and setCurrentIndex from firing InputAreaChange
  // while the list is only half built.
  const QSignalBlocker quiet(m_printerList);
  const QList<InstalledPrinter> printers = m_printers.printers();
  QStringList names;
  m_printerList->clear();
  for (const InstalledPrinter& printer : printers) {
    names.append(printer.Name);
    // The job goes to the queue, which the item keeps beside the name it shows.
    m_printerList->addItem(PrinterLabel(printer), printer.Name);
    m_printerList->setItemData(m_printerList->count() - 1, printer.Name, Qt::ToolTipRole);
  }
  m_noPrinterNote->setVisible(names.isEmpty());
  // The current choice is kept while it is still listed. Otherwise the default printer takes its
  // place, else the first one. For example, with [A, B], a removed current C and default B, the
  // choice becomes B. With no printers, value(0) is empty, which disables the settings button and
  // makes printing refuse.
  if (!names.contains(m_currentPrinter)) {
    const QString standard = m_printers.defaultPrinter();
    m_currentPrinter = names.contains(standard) ? standard : names.value(0);
  }
  m_printerConfig->setEnabled(!m_currentPrinter.isEmpty());
  // indexOf gives -1 when the name is empty, and that clears the selection.
  m_printerList->setCurrentIndex(static_cast<int>(names.indexOf(m_currentPrinter)));
}

void TFormPrint::LoadControls() {
  // Without the blockers each setValue or setText would run InputAreaChange and write half-loaded
  // values back into the settings. The blockers are released when the vector goes out of scope.
  std::vector<QSignalBlocker> blockers;
  for (QObject* control : std::initializer_list<QObject*>{m_printerList, m_printNum, m_pageFrom, m_pageTo, m_pageNo,
                                                          m_posLeft, m_posTop, m_containBGImage})
    blockers.emplace_back(control);
  if (m_document != nullptr) {
    const TThPrintConfig& config = *m_printConfig;
    // When the stored queue is not listed, findData returns -1 and the choice made by
    // LoadPrinterList stays. The settings keep the old name until the next change.
    const int stored = m_printerList->findData(Cp932ToQString(config.PrinterName));
    if (stored >= 0) {
      m_currentPrinter = m_printerList->itemData(stored).toString();
      m_printerList->setCurrentIndex(stored);
    }
    m_printNum->setValue(config.PrintNum);
    // The shortest form shows 0.2 as "0.2", not as "0.200000".
    m_posLeft->setText(QString::number(config.PrintPosLeft, 'g', QLocale::FloatingPointShortest));
    m_posTop->setText(QString::number(config.PrintPosTop, 'g', QLocale::FloatingPointShortest));
    m_containBGImage->setChecked(config.ContainBGImage);
    const int rows = m_document->CsvManager.Count();
    // With 0 rows the range is 0..0, so all three fields show 0. With 5 rows it is 1..5.
    for (QSpinBox* field : {m_pageFrom, m_pageTo, m_pageNo}) field->setRange(std::min(1, rows), rows);
    m_pageFrom->setValue(1);
    m_pageTo->setValue(rows);
    // CurrentLine counts from 0, while the field counts from 1.
    m_pageNo->setValue(m_document->CsvManager.CurrentLine + 1);
    // The page-range fields are read only in CSV mode, as pageRange shows.
    m_csvControl->setVisible(m_document->DrawMode == DrawMode::Csv);
    m_pageCount->setText(QStringLiteral("%1ページ中").arg(rows));
  }
}

void TFormPrint::UpdatePreview() {
  if (m_document == nullptr) return;
  Metafile sheet;
  // The sheet is rendered in print-preview mode into a new metafile, which the preview then takes
  // over.
  RenderSheet(*m_document, sheet, m_session.textMetrics(), false, *m_basicConfig, *m_printConfig,
              RenderMode::PrintPreview);
  m_preview->setSheet(std::move(sheet));
}

void TFormPrint::InputAreaChange() {
  if (m_document == nullptr) return;
  TThPrintConfig& config = *m_printConfig;
  // With no printer selected, the stored printer name is left as it was.
  if (m_printerList->currentIndex() >= 0) {
    m_currentPrinter = m_printerList->currentData().toString();
    // A printer whose name the settings file cannot hold is not remembered.
    const Cp932Encoding name = QStringToCp932(m_currentPrinter);
    config.PrinterName = name ? *name.text() : Cp932Text();
  }
  config.PrintNum = m_printNum->value();
  // Partial text such as "-" is written as 0.
  config.PrintPosLeft = OffsetIn(*m_posLeft);
  config.PrintPosTop = OffsetIn(*m_posTop);
  config.ContainBGImage = m_containBGImage->isChecked();
  // When the field shows 0 (no rows), the current line is left untouched.
  if (m_pageNo->value() > 0) m_document->CsvManager.CurrentLine = m_pageNo->value() - 1;
  UpdatePreview();
}

void TFormPrint::refreshPrinterList() {
  const QString before = m_currentPrinter;
  LoadPrinterList();
  // The settings are synced again only when the reload changed the choice, for example when the
  // selected printer disappeared and the default took its place.
  if (m_currentPrinter != before) InputAreaChange();
}

void TFormPrint::pngBtnPrinterConfigClick() {
  // An empty result means the user cancelled. Otherwise the chosen name becomes current before the
  // reload, so LoadPrinterList keeps it if it is listed.
  const QString chosen = m_printers.setupPrinter(this, m_currentPrinter);
  if (chosen.isEmpty()) return;
  m_currentPrinter = chosen;
  LoadPrinterList();
  InputAreaChange();
}

void TFormPrint::UpDownAdjustPosClick(Offset offset, bool up) {
  QLineEdit* field = offset == Offset::Left ? m_posLeft : m_posTop;
  const double value = OffsetIn(*field) + (up ? OffsetStep : -OffsetStep);
  // Rounded to the tenth shown, so that steps of 0.2 never gather binary noise; -0.0 reads as 0.0.
  const double tenths = std::round(value * 10) / 10;
  field->setText(QString::number(tenths == 0 ? 0.0 : tenths, 'f', 1));
}

void TFormPrint::pngBtnPageChangeClick(PageStep step) {
  if (m_document == nullptr) return;
  const int rows = m_document->CsvManager.Count();
  // Without rows there is no page to move to.
  if (rows == 0) return;
  int line = m_document->CsvManager.CurrentLine;
  if (step == PageStep::Previous) line = line - 1 < 0 ? rows - 1 : line - 1;
  if (step == PageStep::Next) line = line + 1 >= rows ? 0 : line + 1;
  // CurrentLine is set before the field, so the InputAreaChange fired by the field writes the same
  // value.
  m_document->CsvManager.CurrentLine = line;
  // A new value fires InputAreaChange, which redraws; the value it holds already fires nothing.
  if (m_pageNo->value() == line + 1)
    UpdatePreview();
  else
    m_pageNo->setValue(line + 1);
}

bool TFormPrint::pageRange(int& from, int& to) {
  // Outside CSV mode both ends are 0, and the range fields are ignored.
  from = to = 0;
  if (m_document->DrawMode != DrawMode::Csv) return true;
  // The fields count from 1 and the job from 0, so 2..4 becomes 1..3. The 0 the fields show with
  // no rows fails the from >= 0 check.
  from = m_pageFrom->value() - 1;
  to = m_pageTo->value() - 1;
  if (to >= from && from >= 0) return true;
  m_session.messages().information(this, ApplicationTitle(), QStringLiteral("印刷範囲が正しくありません"));
  return false;
}

bool TFormPrint::runJob(PrinterDevice& printer, int from, int to) {
  // A new PrintJob is built for each run from the dialog's document, its two configurations and
  // the session's metrics and painter.
  PrintJob job(*m_document, *m_basicConfig, *m_printConfig, m_session.textMetrics(), m_session.metafilePainter());
  const PrintJobResult result = job.print(printer, from, to);
  if (!result.Success) {
    // The reason names the printer or the file.
    m_session.messages().information(this, ApplicationTitle(),
                                            QStringLiteral("印刷できませんでした。\n%1").arg(result.Reason));
    // The dialog stays open with its preview redrawn, so the user can change the settings and try
    // again.
    UpdatePreview();
    return false;
  }
  // A print service's job number lets the user follow the job in the system's printer list.
  if (result.Job.Id > 0)
    m_session.messages().information(this, ApplicationTitle(),
                                            QStringLiteral("「%1」に送りました。\nジョブ番号 %2（%3）")
                                                .arg(printer.name())
                                                .arg(result.Job.Id)
                                                .arg(result.Job.State));
  return true;
}

void TFormPrint::pngBtnPrintClick() {
  if (m_document == nullptr) return;
  MessageBoxes& messages = m_session.messages();
  // An empty name means LoadPrinterList found no printer.
  if (m_currentPrinter.isEmpty()) {
    messages.information(this, ApplicationTitle(),
                         QStringLiteral("有効なプリンタードライバーが存在しないため印刷処理を行うことができません"));
    return;
  }
  int from = 0;
  int to = 0;
  if (!pageRange(from, to)) return;
  QString error;
  // The paper size comes from the document's paper settings; the PDF export passes the same size.
  const QSizeF paper(m_document->PaperConfig.PaperWidth, m_document->PaperConfig.PaperHeight);
  const std::unique_ptr<PrinterDevice> printer =
      m_printers.openPrinter(m_currentPrinter, paper, error);
  if (!printer) {
    messages.information(this, ApplicationTitle(),
                         QStringLiteral("「%1」に印刷できませんでした。\n%2").arg(m_currentPrinter, error));
    return;
  }
  // The dialog closes only when the job succeeds.
  if (runJob(*printer, from, to)) accept();
}

void TFormPrint::pngBtnSavePdfClick() {
  if (m_document == nullptr) return;
  int from = 0;
  int to = 0;
  if (!pageRange(from, to)) return;
  QString folder = m_session.saveFolder();
  // The slash lets the folder and the suggested file name form one path. An empty folder leaves
  // the bare name.
  if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
  const QString path = m_files.saveFile(
      this,
      {folder, QStringLiteral("PDFファイル|*.pdf"), QStringLiteral("pdf"), folder + QStringLiteral("のし紙.pdf")});
  if (path.isEmpty()) return;
  // The PDF device gets the same paper size a printer would, so the file matches the printed page.
  PdfPrinterDevice pdf(path, QSizeF(m_document->PaperConfig.PaperWidth, m_document->PaperConfig.PaperHeight));
  if (!runJob(pdf, from, to)) return;
  // The file dialog may have changed the name; the user is told where the file went.
  const QString question = QStringLiteral("PDFファイルを保存しました。\n%1\n\nこのファイルを開きますか？")
                               .arg(QDir::toNativeSeparators(path));
  // The question is asked before accept closes the dialog and drops the document. The viewer opens
  // last, from the saved path.
  const bool openIt = Ask(m_session.messages(), this, question);
  accept();
  if (openIt) m_openFile(QUrl::fromLocalFile(path));
}
