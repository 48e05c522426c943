// The print job on a recording printer: call order, pages, range, orientation, placement, failures.
#include "FakePrinterDevice.h"
#include "PrintTestSheet.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/PrintJob.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A4 landscape on a 600 dpi printer whose printable area starts 100 and 200 dots in.
constexpr PrinterDeviceValues Printer600{600, 600, 7016, 4961, 100, 200};

const QString RangeRefused = QStringLiteral("印刷範囲が正しくありません");

bool near(const QRectF& actual, const QRectF& expected) {
  constexpr double Tolerance = 1e-6;  // dots
  return std::abs(actual.left() - expected.left()) < Tolerance && std::abs(actual.top() - expected.top()) < Tolerance &&
         std::abs(actual.right() - expected.right()) < Tolerance &&
         std::abs(actual.bottom() - expected.bottom()) < Tolerance;
}

QString describe(const QRectF& rect) {
  return QStringLiteral("(%1, %2) to (%3, %4)").arg(rect.left()).arg(rect.top()).arg(rect.right()).arg(rect.bottom());
}

}  // namespace

Q_DECLARE_METATYPE(PrinterDeviceValues)

class PrintJobTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_document = makePrintTestDocument();
    QVERIFY(!m_document->Picture.IsEmpty());
    QCOMPARE(m_document->CsvManager.Count(), PrintTestRowCount);
    m_printConfig = TThPrintConfig();
  }

  void jobFollowsThePrinterSequence() {
    // GIVEN three copies of rows 1 to 3
    m_printConfig.PrintNum = 3;
    FakePrinterDevice printer(Printer600);
    // WHEN the job runs
    const PrintJobResult result = print(printer, 0, 2);
    // THEN the set-up precedes the device values, and the pages are separated by page breaks only
    QVERIFY(result.Success);
    QVERIFY(result.Reason.isEmpty());
    const QStringList expected = {
        u"setOrientation Landscape"_qs,
        u"setCopyCount 3"_qs,
        u"setJobTitle ケルヴァン- 印刷 -"_qs,
        u"deviceValues"_qs,
        u"beginDocument"_qs,
        u"drawImage"_qs,
        u"newPage"_qs,
        u"drawImage"_qs,
        u"newPage"_qs,
        u"drawImage"_qs,
        u"endDocument"_qs,
    };
    QCOMPARE(printer.log(), expected);
    QVERIFY(printer.textItems() > 0);
  }

  void onePagePerRowOfTheRange_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("all rows") << 0 << 2;
    QTest::newRow("last two rows") << 1 << 2;
    QTest::newRow("first row alone") << 0 << 0;
    QTest::newRow("third row alone") << 2 << 2;
  }
  void onePagePerRowOfTheRange() {
    QFETCH(int, from);
    QFETCH(int, to);
    FakePrinterDevice printer(Printer600);
    QVERIFY(print(printer, from, to).Success);
    const int pages = to - from + 1;
    QCOMPARE(printer.images().size(), pages);
    QCOMPARE(printer.log().count(u"newPage"_qs), pages - 1);
    QCOMPARE(printer.log().count(u"beginDocument"_qs), 1);
    QCOMPARE(printer.log().last(), u"endDocument"_qs);
  }

  void normalModePrintsOneSheetWhateverTheRange() {
    m_document->DrawMode = DrawMode::Normal;
    FakePrinterDevice printer(Printer600);
    QVERIFY(print(printer, 2, 0).Success);
    QCOMPARE(printer.images().size(), 1);
    QCOMPARE(printer.log().count(u"newPage"_qs), 0);
    QCOMPARE(m_document->CsvManager.CurrentLine, 1);
  }

  void rangeIsRefusedBeforeThePrinterIsTouched_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("ends before it starts") << 2 << 1;
    QTest::newRow("starts before the first row") << -1 << 0;
    QTest::newRow("ends after the last row") << 0 << PrintTestRowCount;
  }
  void rangeIsRefusedBeforeThePrinterIsTouched() {
    QFETCH(int, from);
    QFETCH(int, to);
    FakePrinterDevice printer(Printer600);
    const PrintJobResult result = print(printer, from, to);
    QVERIFY(!result.Success);
    QCOMPARE(result.Reason, RangeRefused);
    QVERIFY(printer.log().isEmpty());
    QCOMPARE(m_document->CsvManager.CurrentLine, 1);
  }

  void resultTellsThePrinterAndItsJob_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("reason");
    QTest::newRow("refused with the printer's reason")
        << u"紙がありません"_qs << true
        << u"「店頭」: 印刷データを最後までプリンターへ送ることができませんでした。紙がありません"_qs;
    QTest::newRow("refused without a reason")
        << QString() << true << u"「店頭」: 印刷データを最後までプリンターへ送ることができませんでした"_qs;
    QTest::newRow("accepted") << QString() << false << QString();
  }
  void resultTellsThePrinterAndItsJob() {
    QFETCH(QString, error);
    QFETCH(bool, refused);
    QFETCH(QString, reason);
    // GIVEN a named printer that queues documents as job 42, or refuses them
    FakePrinterDevice printer(Printer600);
    printer.setName(u"店頭"_qs);
    printer.setError(error);
    printer.setQueuedJob({42, u"処理待ち"_qs});
    if (refused) printer.refuseEndDocument();
    // WHEN the rows are printed
    const PrintJobResult result = print(printer, 0, 2);
    // THEN a failure names the printer and what it told; a success carries the job
    QCOMPARE(result.Success, !refused);
    QCOMPARE(result.Reason, reason);
    QCOMPARE(result.Job.Id, refused ? 0 : 42);
    QCOMPARE(result.Job.State, refused ? QString() : u"処理待ち"_qs);
  }

  void currentLineComesBack_data() {
    QTest::addColumn<int>("currentLine");
    QTest::addColumn<int>("failure");  // 0 none, 1 begin, 2 second page break, 3 end
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("ended");
    QTest::newRow("printed") << 1 << 0 << true << QString() << true;
    QTest::newRow("printed from outside the table") << -1 << 0 << true << QString() << true;
    QTest::newRow("document refused") << 2 << 1 << false << u"プリンターで印刷を始めることができませんでした"_qs
                                      << false;
    QTest::newRow("page refused") << 0 << 2 << false << u"プリンターで次のページを始めることができませんでした"_qs
                                  << true;
    QTest::newRow("end refused") << 1 << 3 << false << u"印刷データを最後までプリンターへ送ることができませんでした"_qs
                                 << true;
  }
  void currentLineComesBack() {
    QFETCH(int, currentLine);
    QFETCH(int, failure);
    QFETCH(bool, success);
    QFETCH(QString, reason);
    QFETCH(bool, ended);
    // GIVEN the preview on a row and a printer that may fail a step
    m_document->CsvManager.CurrentLine = currentLine;
    FakePrinterDevice printer(Printer600);
    if (failure == 1) printer.refuseBeginDocument();
    if (failure == 2) printer.refuseNewPage(2);
    if (failure == 3) printer.refuseEndDocument();
    // WHEN all rows are printed
    const PrintJobResult result = print(printer, 0, 2);
    // THEN the job reports how it went, a begun document is always ended, and the row is as before
    QCOMPARE(result.Success, success);
    QCOMPARE(result.Reason, reason);
    QCOMPARE(printer.log().contains(u"endDocument"_qs), ended);
    QCOMPARE(m_document->CsvManager.CurrentLine, currentLine);
    if (failure == 2) {
      QCOMPARE(printer.images().size(), 2);
      QCOMPARE(printer.log().last(), u"endDocument"_qs);
    }
  }

  void orientationFollowsThePaper_data() {
    QTest::addColumn<double>("width");   // mm
    QTest::addColumn<double>("height");  // mm
    QTest::addColumn<bool>("portrait");
    QTest::newRow("297 x 210") << 297.0 << 210.0 << false;
    QTest::newRow("210 x 297") << 210.0 << 297.0 << true;
    QTest::newRow("square") << 200.0 << 200.0 << false;
  }
  void orientationFollowsThePaper() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, portrait);
    m_document->PaperConfig.PaperWidth = width;
    m_document->PaperConfig.PaperHeight = height;
    FakePrinterDevice printer(Printer600);
    QVERIFY(print(printer, 0, 0).Success);
    QCOMPARE(printer.log().first(), portrait ? u"setOrientation Portrait"_qs : u"setOrientation Landscape"_qs);
    // The sheet spans the paper of the orientation set, so the values were read after it.
    const QRectF sheet = printer.images().first();
    QCOMPARE(qRound(sheet.width()), portrait ? Printer600.PhysicalHeight : Printer600.PhysicalWidth);
    QCOMPARE(qRound(sheet.height()), portrait ? Printer600.PhysicalWidth : Printer600.PhysicalHeight);
  }

  void sheetLandsAtTrueScale_data() {
    QTest::addColumn<PrinterDeviceValues>("values");
    QTest::addColumn<double>("left");  // mm
    QTest::addColumn<double>("top");   // mm
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("one inch right past the offsets")
        << Printer600 << 25.4 << 0.0 << QRectF(600 - 100, -200, 7016, 4961);
    QTest::newRow("no offsets at all") << PrinterDeviceValues{600, 600, 7016, 4961, 0, 0} << 0.0 << 0.0
                                       << QRectF(0, 0, 7016, 4961);
    QTest::newRow("unequal resolutions, moved left and down")
        << PrinterDeviceValues{1200, 600, 14033, 4961, 50, 30} << -10.0 << 12.7
        << QRectF(-472 - 50, 300 - 30, 14033, 4961);
    QTest::newRow("offset not a number") << Printer600 << std::numeric_limits<double>::quiet_NaN() << 25.4
                                         << QRectF(-100, 600 - 200, 7016, 4961);
  }
  void sheetLandsAtTrueScale() {
    QFETCH(PrinterDeviceValues, values);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QRectF, expected);
    // GIVEN a printer whose printable area starts inside the paper, and the position offsets
    m_printConfig.PrintPosLeft = left;
    m_printConfig.PrintPosTop = top;
    FakePrinterDevice printer(values);
    // WHEN one sheet is printed
    QVERIFY(print(printer, 0, 0).Success);
    // THEN its background, which covers the whole sheet, lands on the paper at the paper's size
    QCOMPARE(printer.images().size(), 1);
    QVERIFY2(near(printer.images().first(), expected), qPrintable(describe(printer.images().first())));
    QVERIFY(near(PrintJob::sheetTarget(values, left, top), expected));
  }

 private:
  PrintJobResult print(PrinterDevice& printer, int from, int to) {
    PrintJob job(*m_document, m_basicConfig, m_printConfig, m_metrics, m_painter);
    return job.print(printer, from, to);
  }

  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  MetafilePainter m_painter{m_fonts};
  std::unique_ptr<TThNoshiManager> m_document;
  TThBasicConfig m_basicConfig{Cp932Text("/home/user/")};
  TThPrintConfig m_printConfig;
};

QTEST_MAIN(PrintJobTest)
#include "PrintJobTest.moc"
