// Printing on the system's print service: a private scheduler with a queue that prints into a PDF.
#include "PrintTestSheet.h"
#include "SjisLiteral.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/CupsPrinterDevice.h"
#include "print/PdfPrinterDevice.h"
#include "print/PrintJob.h"
#include "print/SystemPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <functional>
#include <string>
#include <utility>

namespace {

constexpr int ServiceTimeout = 30000;  // ms
const QString Queue = u"noshi_pdf"_qs;
const QString OtherQueue = u"office_pdf"_qs;
const QString FailingQueue = u"failing_pdf"_qs;  // every job on it is made to fail, but the last
const QString HeldQueue = u"held_pdf"_qs;        // stopped: its jobs stay in the spool as they came
constexpr int SpooledRows = 1000;
const QStringList JobStates = {u"処理待ち"_qs, u"印刷中"_qs, u"停止"_qs, u"取り消し"_qs, u"中止"_qs, u"完了"_qs};

QString Script() { return QStringLiteral(KELVANE_SOURCE_DIR "/scripts/cups-test-server.sh"); }

bool RunScript(const QStringList& arguments, QByteArray* output = nullptr) {
  QProcess process;
  process.start(u"bash"_qs, QStringList{Script()} + arguments);
  const bool ok = process.waitForFinished(ServiceTimeout) && process.exitStatus() == QProcess::NormalExit &&
                  process.exitCode() == 0;
  if (output != nullptr) *output = process.readAllStandardOutput().trimmed();
  if (!ok) qWarning("%s", process.readAllStandardError().constData());
  return ok;
}

// The number of pages of a PDF, by poppler's pdfinfo; -1 when it cannot be read.
int PageCount(const QString& pdf) {
  QProcess process;
  process.start(u"pdfinfo"_qs, {pdf});
  if (!process.waitForFinished(ServiceTimeout) || process.exitCode() != 0) return -1;
  for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// What breaks a job, and when.
enum class Breakdown { QueueRejects, ServiceStoppedBefore, ServiceStoppedWhileRendering, SpoolFull };

// A printer passed through, which runs action when the job starts its second page.
class InterruptedPrinter : public PrinterDevice {
 public:
  InterruptedPrinter(PrinterDevice& printer, std::function<void()> action)
      : m_printer(printer), m_action(std::move(action)) {}

  void setOrientation(QPageLayout::Orientation orientation) override { m_printer.setOrientation(orientation); }
  void setCopyCount(int copies) override { m_printer.setCopyCount(copies); }
  void setJobTitle(const QString& title) override { m_printer.setJobTitle(title); }
  PrinterDeviceValues deviceValues() const override { return m_printer.deviceValues(); }
  QString name() const override { return m_printer.name(); }
  QString errorString() const override { return m_printer.errorString(); }
  QueuedJob queuedJob() const override { return m_printer.queuedJob(); }
  bool beginDocument() override { return m_printer.beginDocument(); }
  bool newPage() override {
    if (m_action) std::exchange(m_action, nullptr)();
    return m_printer.newPage();
  }
  bool endDocument() override { return m_printer.endDocument(); }
  QPainter* painter() override { return m_printer.painter(); }
  bool drawSheet(const Metafile& sheet, const QRectF& target, MetafilePainter& painter) override {
    return m_printer.drawSheet(sheet, target, painter);
  }

 private:
  PrinterDevice& m_printer;
  std::function<void()> m_action;
};

}  // namespace

class SystemPrinterTest : public QObject {
  Q_OBJECT

  QString m_root;
  std::unique_ptr<TThNoshiManager> m_document = makePrintTestDocument();

  QString outputOf(const QString& queue) const { return m_root + u"/out/"_qs + queue + u".pdf"_qs; }
  QString pageLog() const { return m_root + u"/log/page_log"_qs; }
  // The lines of the page log of queue: "queue user job-id [time] total pages …".
  QStringList pageLogOf(const QString& queue) const {
    QFile log(pageLog());
    if (!log.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n'))
      if (line.startsWith(queue + u' ')) lines.append(line);
    return lines;
  }
  // Waits until the queue has printed job id, whatever else it holds.
  bool waitUntilPrinted(const QString& queue, int id) const {
    for (int waited = 0; waited < ServiceTimeout; waited += 100) {
      for (const QString& line : pageLogOf(queue))
        if (line.section(u' ', 2, 2).toInt() == id) return true;
      QTest::qWait(100);
    }
    return false;
  }
  // Rows from to to of the three-row document on printer, in copies copies.
  PrintJobResult printRows(PrinterDevice& printer, int from, int to, int copies) {
    const TThBasicConfig basicConfig(Cp932Text("/home/user/"));
    TThPrintConfig printConfig;
    printConfig.PrintNum = copies;
    FontResolver fonts;
    QtTextMetrics metrics(fonts);
    MetafilePainter painter(fonts);
    PrintJob job(*m_document, basicConfig, printConfig, metrics, painter);
    return job.print(printer, from, to);
  }

  // Waits until the queue has printed everything it was given.
  bool waitUntilIdle(const QString& queue) const {
    for (int waited = 0; waited < ServiceTimeout; waited += 100) {
      QProcess lpstat;
      lpstat.start(u"lpstat"_qs, {u"-o"_qs, queue});
      if (lpstat.waitForFinished(ServiceTimeout) && lpstat.readAllStandardOutput().trimmed().isEmpty() &&
          QFile::exists(outputOf(queue)))
        return true;
      QTest::qWait(100);
    }
    return false;
  }

 private slots:
  void initTestCase() {
    // The scheduler runs its filters as another user: the folder must be open to it, so not a
    // private temporary folder.
    m_root = QDir::tempPath() + u"/kelvane-print-test-"_qs + QString::number(QCoreApplication::applicationPid());
    QByteArray server;
    if (!RunScript({u"start"_qs, m_root}, &server)) QSKIP("no private print service here (it needs root)");
    QVERIFY(RunScript({u"add-queue"_qs, m_root, Queue}));
    QVERIFY(RunScript({u"add-queue"_qs, m_root, OtherQueue}));
    QVERIFY(RunScript({u"add-queue"_qs, m_root, FailingQueue}));
    QVERIFY(RunScript({u"add-queue"_qs, m_root, HeldQueue}));
    qputenv("CUPS_SERVER", server);
    QCOMPARE(QProcess::execute(u"cupsdisable"_qs, {HeldQueue}), 0);
  }

  void cleanupTestCase() {
    if (m_root.isEmpty()) return;
    RunScript({u"stop"_qs, m_root});
    QDir(m_root).removeRecursively();
  }

  void installedPrintersAreListed() {
    const QStringList names = InstalledPrinterNames();
    QVERIFY(names.contains(Queue));
    QVERIFY(names.contains(OtherQueue));
  }

  void installedPrintersTellTheirDescriptionAndState() {
    const auto find = [](const QString& name) {
      for (const InstalledPrinter& printer : InstalledPrinters())
        if (printer.Name == name) return printer;
      return InstalledPrinter{};
    };
    InstalledPrinter printer = find(OtherQueue);
    QCOMPARE(printer.Description, u"test queue office_pdf"_qs);
    QCOMPARE(printer.State, PrinterState::Idle);
    QVERIFY(printer.AcceptingJobs);
    // Stopped and rejecting are told apart, each as the service reports it.
    QCOMPARE(QProcess::execute(u"cupsdisable"_qs, {OtherQueue}), 0);
    printer = find(OtherQueue);
    QCOMPARE(QProcess::execute(u"cupsenable"_qs, {OtherQueue}), 0);
    QCOMPARE(printer.State, PrinterState::Stopped);
    QVERIFY(printer.AcceptingJobs);
    QCOMPARE(QProcess::execute(u"cupsreject"_qs, {OtherQueue}), 0);
    printer = find(OtherQueue);
    QCOMPARE(QProcess::execute(u"cupsaccept"_qs, {OtherQueue}), 0);
    QCOMPARE(printer.State, PrinterState::Idle);
    QVERIFY(!printer.AcceptingJobs);
  }

  void unknownPrinterNeverPrints() {
    CupsPrinterDevice printer(u"no_such_queue"_qs, QSizeF(297, 210));
    QVERIFY(!printer.isValid());
    QVERIFY(!printer.beginDocument());
    QVERIFY(printer.errorString().contains(u"no_such_queue"_qs));
  }

  void deviceValuesFollowTheOrientation() {
    // The page is the whole paper, as for a PDF file: the queue's margins are not the program's.
    CupsPrinterDevice printer(Queue, QSizeF(297, 210));
    QVERIFY(printer.isValid());
    printer.setOrientation(QPageLayout::Landscape);
    QCOMPARE(printer.deviceValues(), (PrinterDeviceValues{1200, 1200, 14033, 9917, 0, 0}));
    printer.setOrientation(QPageLayout::Portrait);
    QCOMPARE(printer.deviceValues(), (PrinterDeviceValues{1200, 1200, 9917, 14033, 0, 0}));
  }

  void mergeRangeIsOneJobWithItsCopies() {
    // GIVEN the three-row document, printing rows 2 and 3 twice
    const int current = m_document->CsvManager.CurrentLine;
    // WHEN the job goes to the queue
    CupsPrinterDevice printer(Queue, QSizeF(297, 210));
    const PrintJobResult result = printRows(printer, 1, 2, 2);
    // THEN the service took it as one job, which it names and whose state it tells
    QVERIFY2(result.Success, qPrintable(result.Reason));
    QVERIFY(result.Job.Id > 0);
    QVERIFY2(JobStates.contains(result.Job.State), qPrintable(result.Job.State));
    QCOMPARE(printer.queuedJob().Id, result.Job.Id);
    // AND the queue prints two pages twice under the program's job name, and the row is kept
    QVERIFY(waitUntilIdle(Queue));
    QCOMPARE(PageCount(outputOf(Queue)), 4);
    const QStringList lines = pageLogOf(Queue);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].section(u' ', 2, 2).toInt(), result.Job.Id);
    QVERIFY2(lines[0].contains(u" total 4 "_qs) && lines[0].contains(u"ケルヴァン- 印刷 -"_qs), qPrintable(lines[0]));
    QCOMPARE(m_document->CsvManager.CurrentLine, current);
  }

  void failedJobIsNotPrinted_data() {
    QTest::addColumn<Breakdown>("breakdown");
    QTest::newRow("queue rejects jobs") << Breakdown::QueueRejects;
    QTest::newRow("service stopped before the job") << Breakdown::ServiceStoppedBefore;
    QTest::newRow("service stopped while the job renders") << Breakdown::ServiceStoppedWhileRendering;
    QTest::newRow("spool folder full") << Breakdown::SpoolFull;
  }
  void failedJobIsNotPrinted() {
    QFETCH(Breakdown, breakdown);
    // GIVEN a queue that cannot take the job, or a service that goes away
    const QStringList start{u"start"_qs, m_root};
    std::function<void()> whileRendering;
    switch (breakdown) {
      case Breakdown::QueueRejects:
        QVERIFY(QProcess::execute(u"cupsreject"_qs, {FailingQueue}) == 0);
        break;
      case Breakdown::ServiceStoppedBefore:
        QVERIFY(RunScript({u"stop"_qs, m_root}));
        break;
      case Breakdown::ServiceStoppedWhileRendering:
        whileRendering = [this] { QVERIFY(RunScript({u"stop"_qs, m_root})); };
        break;
      case Breakdown::SpoolFull:
        QVERIFY(RunScript({u"fill-spool"_qs, m_root, u"256"_qs}));
        break;
    }
    // WHEN all three rows are printed on it
    CupsPrinterDevice device(FailingQueue, QSizeF(297, 210));
    InterruptedPrinter printer(device, whileRendering);
    const PrintJobResult result = printRows(printer, 0, 2, 1);
    // THEN the job failed, naming the printer and the reason, and nothing counts as printed
    const bool restored = breakdown == Breakdown::QueueRejects
                              ? QProcess::execute(u"cupsaccept"_qs, {FailingQueue}) == 0
                          : breakdown == Breakdown::SpoolFull ? RunScript({u"free-spool"_qs, m_root})
                                                              : RunScript(start);
    QVERIFY(restored);
    QVERIFY(!result.Success);
    QVERIFY(!device.errorString().isEmpty());
    QVERIFY2(
        result.Reason.startsWith(u"「"_qs + FailingQueue + u"」: "_qs) && result.Reason.contains(device.errorString()),
        qPrintable(result.Reason));
    QCOMPARE(result.Job.Id, 0);
    QCOMPARE(device.queuedJob().Id, 0);
    QVERIFY(!QFile::exists(outputOf(FailingQueue)));
    QVERIFY(pageLogOf(FailingQueue).isEmpty());
  }

  void queuePrintsOnlyTheJobAfterTheFailedOnes() {
    // A failed job would print before this one. The job the stopped service could not be told to
    // cancel stays in the queue without its document, and so never prints.
    CupsPrinterDevice printer(FailingQueue, QSizeF(297, 210));
    const PrintJobResult result = printRows(printer, 0, 0, 1);
    QVERIFY2(result.Success, qPrintable(result.Reason));
    QVERIFY(waitUntilPrinted(FailingQueue, result.Job.Id));
    QCOMPARE(PageCount(outputOf(FailingQueue)), 1);
    const QStringList lines = pageLogOf(FailingQueue);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].section(u' ', 2, 2).toInt(), result.Job.Id);
  }

  void spooledJobIsAsSmallAsThePdf() {
    // GIVEN a thousand CSV rows over the background
    Cp932Text rows;
    for (int row = 0; row < SpooledRows; ++row) rows += Sjis("山田太郎" + std::to_string(row) + ",御祝\r\n");
    m_document->CsvManager.Lines.SetTextStr(rows.view());
    m_document->CsvManager.RebuildRows();
    // WHEN they go to a queue as one job, and into a PDF file
    CupsPrinterDevice printer(HeldQueue, QSizeF(297, 210));
    const PrintJobResult result = printRows(printer, 0, SpooledRows - 1, 1);
    QVERIFY2(result.Success, qPrintable(result.Reason));
    const QString pdf = m_root + u"/out/spooled-job.pdf"_qs;
    PdfPrinterDevice file(pdf, QSizeF(297, 210));
    QVERIFY(printRows(file, 0, SpooledRows - 1, 1).Success);
    // THEN the spooled job is the PDF's size, not a page description many times larger
    const QString spooled = m_root + u"/spool/d"_qs + QString::number(result.Job.Id).rightJustified(5, u'0') + u"-001"_qs;
    const qint64 spooledBytes = QFileInfo(spooled).size();
    const qint64 pdfBytes = QFileInfo(pdf).size();
    QVERIFY2(spooledBytes > 0 && pdfBytes > 0, qPrintable(spooled));
    QVERIFY2(spooledBytes <= pdfBytes * 6 / 5, qPrintable(u"%1 spooled, %2 in the PDF"_qs.arg(spooledBytes).arg(pdfBytes)));
    QProcess::execute(u"cancel"_qs, {u"-a"_qs, HeldQueue});
    m_document = makePrintTestDocument();
  }

  void batchPrintsOnANamedPrinterOnly() {
    const QString program = QStringLiteral(KELVANE_BATCH);
    const QString document = QStringLiteral(KELVANE_FACTORY_DIR "/default.dat");
    // An unknown name fails and lists what is there.
    QProcess unknown;
    unknown.start(program, {u"print"_qs, document, u"--printer"_qs, u"no_such_queue"_qs});
    QVERIFY(unknown.waitForFinished(ServiceTimeout));
    QCOMPARE(unknown.exitCode(), 1);
    const QString error = QString::fromUtf8(unknown.readAllStandardError());
    QVERIFY2(error.contains(Queue) && error.contains(OtherQueue), qPrintable(error));
    QVERIFY(!QFile::exists(outputOf(OtherQueue)));
    // A known one prints the sheet there.
    QProcess known;
    known.start(program, {u"print"_qs, document, u"--printer"_qs, OtherQueue});
    QVERIFY(known.waitForFinished(ServiceTimeout));
    QCOMPARE(known.exitCode(), 0);
    // It tells the job the service made of it.
    const QString told = QString::fromUtf8(known.readAllStandardOutput());
    QVERIFY2(told.contains(OtherQueue) && told.contains(u"ジョブ番号 "_qs), qPrintable(told));
    QVERIFY(waitUntilIdle(OtherQueue));
    QCOMPARE(PageCount(outputOf(OtherQueue)), 1);
  }
};

QTEST_MAIN(SystemPrinterTest)
#include "SystemPrinterTest.moc"
