// The print dialog on the system's print service: a private scheduler whose queue prints into PDF
// files, and the same dialog where no print service answers at all.
#include "MainWindowSession.h"

#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "ui/QtPrinterService.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"
#include "ui/TFormPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QUrl>

namespace {

// In milliseconds: both the limit for each tool process and the total polling time in finishedJob,
// so up to 30 s each.
constexpr int ServiceTimeout = 30000;  // ms
// The queue added in initTestCase; it is the item data the printer list is searched by, and the
// prefix of the job ids that lpstat prints.
const QString Queue = u"noshi_pdf"_qs;

// A tool's standard output; empty, and ok false, when it failed or ran past the time-out.
QByteArray Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
  // ok is cleared first so every failing path leaves it false.
  if (ok != nullptr) *ok = false;
  QProcess process;
  process.start(program, arguments);
  // A time-out, a crash and a nonzero exit all count as failure; stderr is logged and the process
  // killed so a hung tool does not outlive the call.
  if (!process.waitForFinished(ServiceTimeout) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
    process.kill();
    return {};
  }
  if (ok != nullptr) *ok = true;
  return process.readAllStandardOutput();
}

// KELVANE_SOURCE_DIR is joined to the literal at compile time; the script is run with start,
// add-queue and stop.
QString Script() { return QStringLiteral(KELVANE_SOURCE_DIR "/scripts/cups-test-server.sh"); }

}  // namespace

class SystemPrintDialogTest : public QObject {
  Q_OBJECT

  QString m_root;
  // The real printer service, given to every session, so the dialog lists the queues of the
  // scheduler chosen by CUPS_SERVER.
  QtPrinterService m_printers;
  MainWindowSession* m_session = nullptr;
  TFormPrint* m_dialog = nullptr;

  TThNoshiManager& document() const { return m_session->window().session().document(); }
  template <typename T>
  T* control(const char* name) const {
    return m_dialog->findChild<T*>(QString::fromLatin1(name));
  }
  void open() {
    TFormMain& window = m_session->window();
    m_dialog->prepare(window.session().document(), window.session().printConfig(), window.session().basicConfig());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
  }
  void selectQueue() const {
    auto* list = control<QComboBox>("CBPrinterList");
    // findData gives -1 for a missing queue and setCurrentIndex(-1) clears the choice, so the
    // QCOMPARE fails instead of printing elsewhere.
    list->setCurrentIndex(list->findData(Queue));
    QCOMPARE(m_dialog->currentPrinter(), Queue);
  }
  void loadRows(int rows) {
    std::string csv;
    // loadRows(5) writes five lines, 山田1,御祝 to 山田5,御祝, with CRLF endings; column 0 becomes the
    // name and column 1 the title.
    for (int row = 1; row <= rows; ++row) csv += "山田" + std::to_string(row) + ",御祝\r\n";
    QVERIFY(document().CsvManager.LoadCsvFile(m_session->writeCsv(u"rows.csv"_qs, csv)));
    document().CsvManager.SetColumnName(0);
    document().CsvManager.SetColumnTitle(1);
    document().DrawMode = DrawMode::Csv;
  }

  // The newest job of the queue, once the queue has finished it.
  int finishedJob() const {
    // Polls every 100 ms until ServiceTimeout; completed jobs are read only once lpstat -o shows
    // nothing pending on the queue.
    for (int waited = 0; waited < ServiceTimeout; waited += 100) {
      if (Run(u"lpstat"_qs, {u"-o"_qs, Queue}).trimmed().isEmpty()) {
        // Completed lines begin with the queue, a dash and the id; for "noshi_pdf-12 user …" the
        // space is at 12, so mid(10, 12 - 9 - 1) gives "12". The highest id is kept.
        int newest = 0;
        for (const QByteArray& line : Run(u"lpstat"_qs, {u"-W"_qs, u"completed"_qs, u"-o"_qs, Queue}).split('\n'))
          if (line.startsWith(Queue.toUtf8() + '-'))
            newest = std::max(newest, line.mid(Queue.size() + 1, line.indexOf(' ') - Queue.size() - 1).toInt());
        // Zero means no completed job is listed yet, so polling goes on.
        if (newest > 0) return newest;
      }
      QTest::qWait(100);
    }
    // 0 after the time-out; callers check for a positive id.
    return 0;
  }

  // The job's attributes from the scheduler: name, copies.
  QStringList jobAttributes(int job) const {
    // The ipptool test is rewritten into the private root on each call; $uri, $job_id and $user
    // are filled in by ipptool.
    const QString test = m_root + u"/get-job.test"_qs;
    QFile file(test);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      file.write(
          "{ NAME \"job\" OPERATION Get-Job-Attributes GROUP operation-attributes-tag\n"
          "  ATTR charset attributes-charset utf-8 ATTR naturalLanguage attributes-natural-language en\n"
          "  ATTR uri printer-uri $uri ATTR integer job-id $job_id ATTR name requesting-user-name $user\n"
          "  ATTR keyword requested-attributes all STATUS successful-ok DISPLAY job-name DISPLAY copies }\n");
    file.close();
    // The socket path is percent-encoded into the host part, so its slashes do not end the host.
    const QString uri = u"ipp://"_qs + QString::fromUtf8(QUrl::toPercentEncoding(m_root + u"/cups.sock"_qs)) + u'/';
    // -c prints CSV, a header line and then the DISPLAY values; -d sets job_id for the test.
    const QList<QByteArray> lines =
        Run(u"ipptool"_qs, {u"-c"_qs, u"-d"_qs, u"job_id="_qs + QString::number(job), uri, test}).split('\n');
    // With failed output there is no second line, so the list is empty and value(0) gives an empty
    // string that fails the comparison.
    return lines.size() > 1 ? QString::fromUtf8(lines[1]).split(u',') : QStringList();
  }

  // The PDF the scheduler received for the job: its pages, their size, its pictures.
  QString spooled(int job) const {
    // The first document of the job, with the id padded to five digits: job 12 gives
    // spool/d00012-001.
    return m_root + u"/spool/d"_qs + u"%1"_qs.arg(job, 5, 10, QChar(u'0')) + u"-001"_qs;
  }

 private slots:
  void initTestCase() {
    // With the variable set nothing is started and m_root stays empty, so cleanupTestCase does
    // nothing.
    if (qEnvironmentVariableIsSet("KELVANE_NO_PRINT_SERVICE")) return;
    // The process id keeps concurrent runs in separate folders.
    m_root = QDir::tempPath() + u"/kelvane-dialog-print-"_qs + QString::number(QCoreApplication::applicationPid());
    QProcess start;
    start.start(u"bash"_qs, {Script(), u"start"_qs, m_root});
    // QSKIP in initTestCase skips the whole test case.
    if (!start.waitForFinished(ServiceTimeout) || start.exitCode() != 0)
      QSKIP("no private print service here (it needs root)");
    // The script prints the server address; CUPS clients of this process and of the tools it
    // starts then talk to the private scheduler.
    qputenv("CUPS_SERVER", start.readAllStandardOutput().trimmed());
    bool added = false;
    Run(u"bash"_qs, {Script(), u"add-queue"_qs, m_root, Queue}, &added);
    QVERIFY(added);
  }

  void cleanupTestCase() {
    // Empty when the service was never started.
    if (m_root.isEmpty()) return;
    Run(u"bash"_qs, {Script(), u"stop"_qs, m_root});
    QDir(m_root).removeRecursively();
  }

  void init() {
    m_session = new MainWindowSession;
    m_session->start(&m_printers);
    m_dialog = m_session->window().findChild<TFormPrint*>();
  }

  void cleanup() {
    // Closes a dialog a test left open before its session is destroyed.
    m_dialog->reject();
    delete m_session;
  }

  void printsARangeThroughTheDialog_data() {
    QTest::addColumn<bool>("background");
    QTest::newRow("with the background") << true;
    QTest::newRow("without it") << false;
  }

  void printsARangeThroughTheDialog() {
    if (qEnvironmentVariableIsSet("KELVANE_NO_PRINT_SERVICE")) QSKIP("run where the print service answers");
    QFETCH(bool, background);
    // GIVEN five rows, rows 2 to 4 in two copies on the queue
    loadRows(5);
    open();
    selectQueue();
    control<QSpinBox>("SEPageFrom")->setValue(2);
    control<QSpinBox>("SEPageTo")->setValue(4);
    control<QSpinBox>("SEPrintNum")->setValue(2);
    // Clicked only when the state differs, so the checkbox changes as a user would change it.
    if (control<QCheckBox>("CBContainBGImage")->isChecked() != background)
      control<QCheckBox>("CBContainBGImage")->click();
    // WHEN printed
    QTest::mouseClick(control<QWidget>("pngBtnPrint"), Qt::LeftButton);
    // 1 is QDialog::Accepted.
    QCOMPARE(m_dialog->result(), 1);
    // THEN one job of three landscape pages with the program's name and two copies reached the queue
    const int job = finishedJob();
    QVERIFY(job > 0);
    const QStringList attributes = jobAttributes(job);
    QCOMPARE(attributes.value(0), u"ケルヴァン- 印刷 -"_qs);
    QCOMPARE(attributes.value(1), u"2"_qs);
    const QString info = QString::fromUtf8(Run(u"pdfinfo"_qs, {spooled(job)}));
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+3\\n"_qs)), qPrintable(info));
    // 842 x 595 points is A4 in landscape.
    QVERIFY2(info.contains(u"842 x 595 pts"_qs), qPrintable(info));
    const QString images = QString::fromUtf8(Run(u"pdfimages"_qs, {u"-list"_qs, spooled(job)}));
    // pdfimages -list prints one "image" row per picture, so a count above zero means the
    // background was embedded.
    QCOMPARE(images.count(u"image "_qs) > 0, background);
  }

  void reversedRangeIsRefused() {
    if (qEnvironmentVariableIsSet("KELVANE_NO_PRINT_SERVICE")) QSKIP("run where the print service answers");
    loadRows(5);
    open();
    selectQueue();
    control<QSpinBox>("SEPageFrom")->setValue(5);
    control<QSpinBox>("SEPageTo")->setValue(3);
    QTest::mouseClick(control<QWidget>("pngBtnPrint"), Qt::LeftButton);
    QCOMPARE(m_session->messages.Messages.constLast().Text, u"印刷範囲が正しくありません"_qs);
    // The refused range leaves the dialog open.
    QVERIFY(m_dialog->isVisible());
  }

  void printersShowAsTheUserSetThemUp_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::newRow("idle") << QString() << u"test queue noshi_pdf（待機中）"_qs;
    QTest::newRow("stopped") << u"cupsdisable"_qs << u"test queue noshi_pdf（停止中）"_qs;
    QTest::newRow("rejecting jobs") << u"cupsreject"_qs << u"test queue noshi_pdf（受付停止）"_qs;
  }
  void printersShowAsTheUserSetThemUp() {
    if (qEnvironmentVariableIsSet("KELVANE_NO_PRINT_SERVICE")) QSKIP("run where the print service answers");
    QFETCH(QString, command);
    QFETCH(QString, shown);
    // GIVEN the queue, given a description when it was added, in a state
    if (!command.isEmpty()) Run(command, {Queue});
    open();
    // THEN the list shows its description and state, and keeps its queue for the job
    auto* list = control<QComboBox>("CBPrinterList");
    const int item = list->findData(Queue);
    // The queue state is restored before any check, so a failing check cannot leave it stopped for
    // later tests.
    if (!command.isEmpty()) Run(command == u"cupsdisable" ? u"cupsenable"_qs : u"cupsaccept"_qs, {Queue});
    QVERIFY(item >= 0);
    QCOMPARE(list->itemText(item), shown);
    QVERIFY(!control<QWidget>("lblNoPrinter")->isVisible());
  }

  void queueAddedWhileTheDialogIsOpenShowsWhenTheListOpens() {
    if (qEnvironmentVariableIsSet("KELVANE_NO_PRINT_SERVICE")) QSKIP("run where the print service answers");
    open();
    auto* list = control<QComboBox>("CBPrinterList");
    const QString added = u"shop_pdf"_qs;
    // -1 shows the queue was not listed before it was added.
    QCOMPARE(list->findData(added), -1);
    bool ok = false;
    Run(u"bash"_qs, {Script(), u"add-queue"_qs, m_root, added}, &ok);
    QVERIFY(ok);
    // Opening the list is what must refresh it.
    list->showPopup();
    list->hidePopup();
    const int item = list->findData(added);
    // Removed before the checks for the same reason as the restored state above.
    Run(u"lpadmin"_qs, {u"-x"_qs, added});
    QVERIFY(item >= 0);
    QCOMPARE(list->itemText(item), u"test queue shop_pdf（待機中）"_qs);
  }

  void withoutAPrintServiceNothingCanBePrinted() {
    // The reverse of the other skips: runs only when no print service is set up.
    if (!qEnvironmentVariableIsSet("KELVANE_NO_PRINT_SERVICE")) QSKIP("run where no print service answers");
    open();
    QCOMPARE(control<QComboBox>("CBPrinterList")->count(), 0);
    QVERIFY(control<QWidget>("lblNoPrinter")->isVisible());
    QVERIFY(!control<QWidget>("pngBtnPrinterConfig")->isEnabled());
    QTest::mouseClick(control<QWidget>("pngBtnPrint"), Qt::LeftButton);
    QCOMPARE(m_session->messages.Messages.constLast().Text,
             u"有効なプリンタードライバーが存在しないため印刷処理を行うことができません"_qs);
    QVERIFY(m_dialog->isVisible());
  }
};

QTEST_MAIN(SystemPrintDialogTest)
#include "SystemPrintDialogTest.moc"
