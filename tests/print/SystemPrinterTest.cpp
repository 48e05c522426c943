// Printing on the system's print service: a private scheduler with a queue that prints into a PDF.
#include "PrintTestSheet.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/PrintJob.h"
#include "print/SystemPrinterDevice.h"
#include "print/SystemPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

constexpr int ServiceTimeout = 30000;  // ms
const QString Queue = u"noshi_pdf"_qs;
const QString OtherQueue = u"office_pdf"_qs;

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

}  // namespace

class SystemPrinterTest : public QObject {
  Q_OBJECT

  QString m_root;

  QString outputOf(const QString& queue) const { return m_root + u"/out/"_qs + queue + u".pdf"_qs; }
  QString pageLog() const { return m_root + u"/log/page_log"_qs; }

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
    qputenv("CUPS_SERVER", server);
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

  void unknownPrinterNeverPrints() {
    SystemPrinterDevice printer(u"no_such_queue"_qs, QSizeF(297, 210));
    QVERIFY(!printer.isValid());
    QVERIFY(!printer.beginDocument());
    QVERIFY(printer.errorString().contains(u"no_such_queue"_qs));
  }

  void deviceValuesFollowTheOrientation() {
    SystemPrinterDevice printer(Queue, QSizeF(297, 210));
    QVERIFY(printer.isValid());
    printer.setOrientation(QPageLayout::Landscape);
    const PrinterDeviceValues landscape = printer.deviceValues();
    QCOMPARE(landscape.LogPixelsX, 1200);
    QCOMPARE(landscape.PhysicalWidth, 14033);
    QCOMPARE(landscape.PhysicalHeight, 9917);
    // The queue's printable area starts 18 pt across and 36 pt down.
    QCOMPARE(landscape.PhysicalOffsetX, 300);
    QCOMPARE(landscape.PhysicalOffsetY, 600);
    printer.setOrientation(QPageLayout::Portrait);
    QCOMPARE(printer.deviceValues().PhysicalWidth, 9917);
    QCOMPARE(printer.deviceValues().PhysicalHeight, 14033);
  }

  void mergeRangeIsOneJobWithItsCopies() {
    // GIVEN the three-row document, printing rows 2 and 3 twice
    const std::unique_ptr<TThNoshiManager> document = makePrintTestDocument();
    const TThBasicConfig basicConfig("/home/user/");
    TThPrintConfig printConfig;
    printConfig.PrintNum = 2;
    FontResolver fonts;
    QtTextMetrics metrics(fonts);
    MetafilePainter painter(fonts);
    const int current = document->CsvManager.CurrentLine;
    // WHEN the job goes to the queue
    {
      SystemPrinterDevice printer(Queue, QSizeF(297, 210));
      PrintJob job(*document, basicConfig, printConfig, metrics, painter);
      const PrintJobResult result = job.print(printer, 1, 2);
      QVERIFY2(result.Success, qPrintable(result.Reason));
    }
    // THEN the queue prints two pages twice under the program's job name, and the row is kept
    QVERIFY(waitUntilIdle(Queue));
    QCOMPARE(PageCount(outputOf(Queue)), 4);
    QFile log(pageLog());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    QVERIFY2(lines.contains(Queue + u" "_qs) && lines.contains(u"ケルヴァン- 印刷 -"_qs), qPrintable(lines));
    QCOMPARE(document->CsvManager.CurrentLine, current);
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
    QVERIFY(waitUntilIdle(OtherQueue));
    QCOMPARE(PageCount(outputOf(OtherQueue)), 1);
  }
};

QTEST_MAIN(SystemPrinterTest)
#include "SystemPrinterTest.moc"
