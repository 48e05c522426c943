// The print dialog: its controls, the preview, the job on a printer or into a PDF, and its failures.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"
#include "ui/TFormPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// Item texts in list order, so tests can compare the whole printer list at once.
QStringList Items(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items.append(list.itemText(i));
  return items;
}

}  // namespace

class PrintDialogTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;
  // Built anew in init for each test on the session's scripted file dialogs and printers, and
  // deleted in cleanup.
  TFormPrint* m_dialog = nullptr;

  NoshiSession& session() const { return m_session->session(); }
  TThNoshiManager& document() const { return session().document(); }
  TThPrintConfig& config() const { return session().printConfig(); }
  template <typename T>
  T* control(const char* name) const {
    // Looks the child up by object name inside the print dialog.
    return MainWindowSession::childOf<T>(*m_dialog, QString::fromLatin1(name));
  }
  void open() {
    // prepare loads the document and settings into the controls; tests call open again to show the
    // dialog a second time after a job.
    m_dialog->prepare(document(), config(), session().basicConfig());
    m_dialog->show();
    // QVERIFY returns only from this helper on failure, but still marks the test as failed.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
  }
  void click(const char* name) const { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }
  // Puts the document in CSV mode with rows rows, the row at current (0-based) shown.
  void loadRows(int rows, int current) {
    std::string csv;
    // Each row is a numbered name plus a second column, ended with CR LF; e.g. rows = 3 gives
    // three lines ending in 1, 2 and 3.
    for (int row = 1; row <= rows; ++row) csv += "山田太郎" + std::to_string(row) + ",御祝\r\n";
    QVERIFY(document().CsvManager.LoadCsvFile(m_session->writeCsv(u"rows.csv"_qs, csv)));
    // Column 0 is used as the name column.
    document().CsvManager.SetColumnName(0);
    document().DrawMode = DrawMode::Csv;
    // 0-based, so loadRows(7, 6) shows the seventh row and the page field reads 7.
    document().CsvManager.CurrentLine = current;
  }
  // The pages of the last job: one plus its page breaks.
  int pagesOfLastJob() const {
    // Needs at least one logged job; each newPage entry marks a page break, so four pages log
    // three.
    const QStringList& log = m_session->printers.JobLogs.constLast();
    return 1 + static_cast<int>(log.filter(u"newPage"_qs).size());
  }
  void saveScreenshot(const QString& name) const { MainWindowSession::saveScreenshot(*m_dialog, name); }

 private slots:
  void init() {
    m_session = new MainWindowSession;
    // Two queues, the second one the system default, which the dialog is expected to pick.
    m_session->printers.Names = {u"事務所のプリンター"_qs, u"店頭"_qs};
    m_session->printers.Default = u"店頭"_qs;
    m_session->startSession();
    m_dialog = new TFormPrint(session(), m_session->files, m_session->printers);
    QVERIFY(m_dialog != nullptr);
  }

  void cleanup() {
    // Rejecting first closes a dialog a test left open before it is deleted.
    m_dialog->reject();
    delete m_dialog;
    delete m_session;
  }

  void normalModePrintsOneSheetOnTheDefaultPrinter() {
    // Rows are loaded, but Normal mode must ignore them and print a single sheet.
    loadRows(3, 1);
    document().DrawMode = DrawMode::Normal;
    open();
    QCOMPARE(m_dialog->windowTitle(), u"印刷プレビュー"_qs);
    QCOMPARE(m_dialog->minimumSize(), QSize(950, 640));
    QCOMPARE(control<QWidget>("PanelConfig")->width(), 362);
    QCOMPARE(control<QWidget>("PanelPreview")->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!control<QWidget>("PanelCsvControl")->isVisible());
    QCOMPARE(control<QComboBox>("CBPrinterList")->currentData().toString(), u"店頭"_qs);
    // The item shows the printer's name with a state suffix; the item data holds the queue name
    // that jobs are sent to.
    QCOMPARE(control<QComboBox>("CBPrinterList")->currentText(), u"店頭（待機中）"_qs);
    QCOMPARE(control<QLineEdit>("EditPrintPosLeft")->text(), u"0"_qs);
    saveScreenshot(u"print-dialog.png"_qs);
    click("pngBtnPrint");
    // 1 is QDialog::Accepted: a successful print closes the dialog as accepted.
    QCOMPARE(m_dialog->result(), 1);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_session->printers.Opened, QStringList{u"店頭"_qs});
    QCOMPARE(pagesOfLastJob(), 1);
    const QStringList& log = m_session->printers.JobLogs.constLast();
    QVERIFY(log.contains(u"setCopyCount 1"_qs));
    QVERIFY(log.contains(u"setJobTitle ケルヴァン- 印刷 -"_qs));
  }

  void csvRangeFieldsAndPages() {
    loadRows(7, 6);
    open();
    QVERIFY(control<QWidget>("PanelCsvControl")->isVisible());
    QCOMPARE(control<QSpinBox>("SEPageFrom")->value(), 1);
    QCOMPARE(control<QSpinBox>("SEPageTo")->value(), 7);
    // The page field shows CurrentLine 6 as page 7 of 7.
    QCOMPARE(control<QSpinBox>("SEPageNo")->value(), 7);
    QCOMPARE(control<QLabel>("lblPrintRange_2")->text(), u"7ページ中"_qs);
    saveScreenshot(u"print-dialog-csv.png"_qs);
    // A range of rows 2 to 5 in three copies: one job of four pages; the shown row comes back.
    control<QSpinBox>("SEPageFrom")->setValue(2);
    control<QSpinBox>("SEPageTo")->setValue(5);
    control<QSpinBox>("SEPrintNum")->setValue(3);
    click("pngBtnPrint");
    // Rows 2 to 5 make 5 - 2 + 1 = 4 pages; the three copies go to setCopyCount and add no pages.
    QCOMPARE(pagesOfLastJob(), 4);
    QVERIFY(m_session->printers.JobLogs.constLast().contains(u"setCopyCount 3"_qs));
    // Printing walks the rows but puts the row that was shown back afterwards.
    QCOMPARE(document().CsvManager.CurrentLine, 6);
  }

  void oneRowRangeAndAReversedOne() {
    loadRows(5, 0);
    open();
    control<QSpinBox>("SEPageFrom")->setValue(3);
    control<QSpinBox>("SEPageTo")->setValue(3);
    click("pngBtnPrint");
    QCOMPARE(pagesOfLastJob(), 1);
    // A one-row range gives a single page and a single rendered image.
    QCOMPARE(m_session->printers.JobImages.constLast().size(), 1);
    open();
    control<QSpinBox>("SEPageFrom")->setValue(5);
    control<QSpinBox>("SEPageTo")->setValue(3);
    click("pngBtnPrint");
    QCOMPARE(m_session->messages.Messages.constLast().Text, u"印刷範囲が正しくありません"_qs);
    // A range from 5 down to 3 is refused with a message before any printer is opened, so only the
    // first job's open is recorded.
    QCOMPARE(m_session->printers.Opened.size(), 1);
    QVERIFY(m_dialog->isVisible());
  }

  void pageButtonsWrapAround() {
    loadRows(4, 0);
    open();
    // Previous on the first page wraps to the last, 4, and Next on the last wraps to page 1;
    // CurrentLine stays one less than the page.
    click("pngBtnPrevPage");
    QCOMPARE(control<QSpinBox>("SEPageNo")->value(), 4);
    QCOMPARE(document().CsvManager.CurrentLine, 3);
    click("pngBtnNextPage");
    QCOMPARE(control<QSpinBox>("SEPageNo")->value(), 1);
    QCOMPARE(document().CsvManager.CurrentLine, 0);
  }

  void offsetArrowsStepByTwoTenths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("result");
    // Steps of 0.2 shown with one decimal: 0.1 + 0.2 gives "0.3", and 0.8 + 0.2 shows as "1.0".
    QTest::newRow("0.1 up") << u"0.1"_qs << true << u"0.3"_qs;
    // Empty text and the unreadable "1..2" both count as 0, so a step down gives -0.2.
    QTest::newRow("empty down") << QString() << false << u"-0.2"_qs;
    QTest::newRow("-0.2 up") << u"-0.2"_qs << true << u"0.0"_qs;
    QTest::newRow("two points down") << u"1..2"_qs << false << u"-0.2"_qs;
    QTest::newRow("0.8 up") << u"0.8"_qs << true << u"1.0"_qs;
  }

  void offsetArrowsStepByTwoTenths() {
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QString, result);
    open();
    auto* field = control<QLineEdit>("EditPrintPosLeft");
    field->setText(text);
    // The arrow widget holds tool buttons named Up and Down; clicking one must update both the
    // field and the stored offset.
    QTest::mouseClick(control<QWidget>("UpDownLeft")->findChild<QToolButton*>(up ? u"Up"_qs : u"Down"_qs),
                      Qt::LeftButton);
    QCOMPARE(field->text(), result);
    QCOMPARE(config().PrintPosLeft, result.toDouble());
  }

  void numberFieldsTakeOnlyWhatANumberHas() {
    open();
    auto* copies = control<QSpinBox>("SEPrintNum");
    copies->selectAll();
    // Letters and the point are refused in the copy count, so only the 2 is kept.
    QTest::keyClicks(copies, u"a.2"_qs);
    QCOMPARE(copies->value(), 2);
    auto* top = control<QLineEdit>("EditPrintPosTop");
    top->clear();
    // In the offset field the x is refused, while the minus and one point are kept.
    QTest::keyClicks(top, u"-1x.5"_qs);
    QCOMPARE(top->text(), u"-1.5"_qs);
    QCOMPARE(config().PrintPosTop, -1.5);
  }

  void labelTicksTheBackgroundBox() {
    open();
    auto* box = control<QCheckBox>("CBContainBGImage");
    const bool before = box->isChecked();
    // Clicking the label toggles the checkbox and the stored setting together.
    click("lblContainBGImage");
    QCOMPARE(box->isChecked(), !before);
    QCOMPARE(config().ContainBGImage, !before);
  }

  void withoutPrintersNothingIsSentButAPdfCanBe() {
    m_session->printers.Names.clear();
    m_session->printers.Default.clear();
    open();
    // Without any printer the printer setup button is disabled.
    QVERIFY(!control<QWidget>("pngBtnPrinterConfig")->isEnabled());
    click("pngBtnPrint");
    QCOMPARE(m_session->messages.Messages.constLast().Text,
             u"有効なプリンタードライバーが存在しないため印刷処理を行うことができません"_qs);
    QVERIFY(m_dialog->isVisible());
    // The missing-printer message keeps the dialog open and no queue is opened.
    QVERIFY(m_session->printers.Opened.isEmpty());
    // The same job goes into a PDF file chosen in the save dialog.
    const QString pdf = m_session->documentsFolder() + u"のし紙.pdf"_qs;
    // The scripted save dialog returns this path.
    m_session->files.Choices = {pdf};
    click("pngBtnSavePdf");
    // The filter is passed in "description|pattern" form.
    QCOMPARE(m_session->files.Opened.constLast().Filter, u"PDFファイル|*.pdf"_qs);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must start with the PDF header bytes.
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(m_dialog->result(), 1);
  }

  void savedPdfIsNamedAndOpenedWhenAsked_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("no: left as it is") << false;
    QTest::newRow("yes: opened") << true;
  }
  void savedPdfIsNamedAndOpenedWhenAsked() {
    QFETCH(bool, answer);
    // GIVEN a file chosen in the save dialog, and a viewer that only records what it is given
    QList<QUrl> opened;
    // The dialog opens files through this callback, here replaced by one that only records the
    // URL.
    m_dialog->setFileOpener([&opened](const QUrl& url) { opened.append(url); });
    const QString pdf = m_session->documentsFolder() + u"山田様.pdf"_qs;
    m_session->files.Choices = {pdf};
    // The scripted answer to the yes/no question that follows the save.
    m_session->messages.Answers = {answer};
    open();
    // WHEN the sheet is saved as a PDF
    click("pngBtnSavePdf");
    // THEN the dialog closed, telling where the file went and offering to open it
    QCOMPARE(m_dialog->result(), 1);
    QVERIFY(QFile::exists(pdf));
    // Only the question is shown, with no separate message; its text names the saved path.
    QVERIFY(m_session->messages.Messages.isEmpty());
    QCOMPARE(m_session->messages.Questions.size(), 1);
    QCOMPARE(m_session->messages.Questions[0].Text,
             u"PDFファイルを保存しました。\n"_qs + pdf + u"\n\nこのファイルを開きますか？"_qs);
    // AND the file is opened only when the user said yes
    QCOMPARE(opened, answer ? QList<QUrl>{QUrl::fromLocalFile(pdf)} : QList<QUrl>{});
  }

  void cancelledPdfSaveAsksNothing() {
    open();
    // With no path scripted, the save dialog counts as cancelled: nothing is asked and the dialog
    // stays open.
    click("pngBtnSavePdf");
    QVERIFY(m_session->messages.Questions.isEmpty());
    QVERIFY(m_dialog->isVisible());
  }

  void printersShowTheirNamesAndStatesAndJobsGoToTheQueue() {
    // GIVEN printers as the user set them up: named, stopped, refusing jobs, or plain queues
    ScriptedPrinters& printers = m_session->printers;
    printers.Names = {u"office_mfp"_qs, u"店頭"_qs, u"label"_qs, u"busy"_qs};
    // office_mfp has a display name and is stopped; label is idle but refuses jobs; busy has no
    // display name and is printing.
    printers.Details[u"office_mfp"_qs] = {QString(), u"事務所 2階 複合機"_qs, PrinterState::Stopped, true};
    printers.Details[u"label"_qs] = {QString(), u"ラベル"_qs, PrinterState::Idle, false};
    printers.Details[u"busy"_qs] = {QString(), QString(), PrinterState::Printing, true};
    open();
    // THEN each shows its name and state, with the queue as the tip
    auto* list = control<QComboBox>("CBPrinterList");
    // Items use the display name, or the queue name when it is empty; refusing jobs shows a
    // different suffix even for an idle printer.
    QCOMPARE(Items(*list), (QStringList{u"事務所 2階 複合機（停止中）"_qs, u"店頭（待機中）"_qs,
                                        u"ラベル（受付停止）"_qs, u"busy（印刷中）"_qs}));
    QCOMPARE(list->itemData(0, Qt::ToolTipRole).toString(), u"office_mfp"_qs);
    QVERIFY(!control<QWidget>("lblNoPrinter")->isVisible());
    saveScreenshot(u"print-dialog-printers.png"_qs);
    // WHEN the named one is chosen and printed on
    list->setCurrentIndex(0);
    // Choosing an item stores the queue name, not the display name.
    QCOMPARE(Cp932ToQString(config().PrinterName), u"office_mfp"_qs);
    click("pngBtnPrint");
    // THEN the job went to its queue
    QCOMPARE(printers.Opened, QStringList{u"office_mfp"_qs});
  }

  void printerAddedWhileTheDialogIsOpenShowsWhenTheListOpens() {
    // GIVEN the dialog open on a system without printers, which says how to add one
    m_session->printers.Names.clear();
    m_session->printers.Default.clear();
    open();
    auto* list = control<QComboBox>("CBPrinterList");
    QCOMPARE(list->count(), 0);
    auto* note = control<QLabel>("lblNoPrinter");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text().remove(u'\n'),
             u"プリンターがありません。システムの設定の「プリンター」から追加してください。"_qs);
    // The empty list stays enabled, so it can be opened to look for new printers.
    QVERIFY(list->isEnabled());
    saveScreenshot(u"print-dialog-no-printer.png"_qs);
    // WHEN a printer is added and the list is opened
    m_session->printers.Names = {u"新しいプリンター"_qs};
    // Opening the list reads the printers again; the first new one is chosen and stored, and the
    // setup button comes back.
    list->showPopup();
    list->hidePopup();
    // THEN it is there, chosen, and the note is gone
    QCOMPARE(Items(*list), QStringList{u"新しいプリンター（待機中）"_qs});
    QCOMPARE(m_dialog->currentPrinter(), u"新しいプリンター"_qs);
    QCOMPARE(Cp932ToQString(config().PrinterName), u"新しいプリンター"_qs);
    QVERIFY(!note->isVisible());
    QVERIFY(control<QWidget>("pngBtnPrinterConfig")->isEnabled());
    // AND a printer removed meanwhile gives way to the rest when the list opens again
    m_session->printers.Names = {u"店頭"_qs};
    list->showPopup();
    list->hidePopup();
    QCOMPARE(m_dialog->currentPrinter(), u"店頭"_qs);
  }

  void refusedJobNamesThePrinterAndKeepsTheDialog() {
    loadRows(3, 2);
    // The scripted printers refuse the job.
    m_session->printers.RefuseJob = true;
    open();
    click("pngBtnPrint");
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QVERIFY(m_session->messages.Messages[0].Text.contains(u"店頭"_qs));
    QVERIFY(m_dialog->isVisible());
    // After the refused job, one message names the printer, the dialog stays and the shown row
    // stays 2.
    QCOMPARE(document().CsvManager.CurrentLine, 2);
  }

  void theJobNumberOfAPrintServiceIsTold() {
    loadRows(3, 1);
    document().DrawMode = DrawMode::Normal;
    // A job number and status reported for the job are passed on in the one message after
    // printing.
    m_session->printers.Job = {12, u"印刷中"_qs};
    open();
    click("pngBtnPrint");
    QCOMPARE(m_dialog->result(), 1);
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QCOMPARE(m_session->messages.Messages[0].Text, u"「店頭」に送りました。\nジョブ番号 12（印刷中）"_qs);
  }

  void systemDialogChangesThePrinter() {
    open();
    // The printer the scripted system setup dialog returns; the list, the config and
    // currentPrinter all follow it.
    m_session->printers.SetupChoice = u"事務所のプリンター"_qs;
    click("pngBtnPrinterConfig");
    QCOMPARE(control<QComboBox>("CBPrinterList")->currentData().toString(), u"事務所のプリンター"_qs);
    QCOMPARE(control<QComboBox>("CBPrinterList")->currentText(), u"事務所のプリンター（待機中）"_qs);
    QCOMPARE(Cp932ToQString(config().PrinterName), u"事務所のプリンター"_qs);
    QCOMPARE(m_dialog->currentPrinter(), u"事務所のプリンター"_qs);
  }

  void storedPrinterThatIsGoneLeavesTheCurrentOne() {
    config().PrinterName = Cp932(u"撤去済み"_qs);
    open();
    QCOMPARE(control<QComboBox>("CBPrinterList")->currentData().toString(), u"店頭"_qs);
    QCOMPARE(control<QComboBox>("CBPrinterList")->currentText(), u"店頭（待機中）"_qs);
    // A stored printer that no longer exists leaves the default shown, while the stored name stays
    // untouched.
    QCOMPARE(Cp932ToQString(config().PrinterName), u"撤去済み"_qs);
    control<QSpinBox>("SEPrintNum")->setValue(2);
    // Any change in the dialog writes the shown printer into the config.
    QCOMPARE(Cp932ToQString(config().PrinterName), u"店頭"_qs);
  }

  void printCommandOfTheMainWindow() {
    // A separate session with its own main window, so the main window's print command is tested on
    // its own.
    MainWindowSession main;
    main.printers.Names = {u"店頭"_qs};
    TFormMain& window = main.start();
    TThNoshiManager& document = window.session().document();
    const TThPrintConfig& config = window.session().printConfig();
    const auto inDialog = [&](const char* name) {
      return MainWindowSession::childOf<QWidget>(window.formPrint(), QString::fromLatin1(name));
    };
    // CSV mode without rows: nothing to print, no dialog.
    document.DrawMode = DrawMode::Csv;
    main.click("pngBtnPrint");
    // In CSV mode with no rows there is nothing to print and no dialog opens.
    QCOMPARE(main.messages.Messages.constLast().Text, u"印刷対象がありません"_qs);
    // Normal mode with an empty table opens the dialog; cancelling keeps a changed copy count in
    // memory and writes no print settings.
    document.DrawMode = DrawMode::Normal;
    const LocalPath printDat = window.session().dataFolder().PrintConfigPath();
    QVERIFY(MainWindowSession::whileModal([&] { main.click("pngBtnPrint"); },
                                          [&](QDialog&) { qobject_cast<QSpinBox*>(inDialog("SEPrintNum"))->setValue(4); }));
    // Cancelling keeps the copy count of 4 in memory without writing the print settings file.
    QCOMPARE(config.PrintNum, 4);
    QVERIFY(!QFile::exists(LocalPathToQString(printDat)));
    // A job sent writes them.
    QVERIFY(MainWindowSession::whileModal([&] { main.click("pngBtnPrint"); },
                                          [&](QDialog&) { QTest::mouseClick(inDialog("pngBtnPrint"), Qt::LeftButton); }));
    TThPrintConfig saved;
    // Sending a job writes the settings, so a fresh config loaded from the file reads 4 copies.
    QVERIFY(saved.LoadFromFile(printDat));
    QCOMPARE(saved.PrintNum, 4);
  }
};

// Runs every private slot of PrintDialogTest, with init and cleanup around each.
QTEST_MAIN(PrintDialogTest)
#include "PrintDialogTest.moc"
