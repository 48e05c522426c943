// Printing into PDF files: pages, paper, texts, one stored background, offsets, and no stray files.
#include "FileSizeLimit.h"
#include "PopplerTool.h"
#include "PrintTestSheet.h"
#include "SjisLiteral.h"
#include "TestFiles.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/PdfPrinterDevice.h"
#include "print/PrintJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double PointsPerInch = 72;        // PDF user space
constexpr double PositionTolerance = 0.01;  // points

// A word of pdftotext's bounding-box output, in points from the page's top-left corner.
struct PdfWord {
  QString Text;
  QRectF Box;
};

// The words of page, 1-based.
QList<PdfWord> wordsOf(const QString& pdf, int page) {
  const QString html = QString::fromUtf8(RunPopplerTool(
      u"pdftotext"_qs, {u"-bbox"_qs, u"-f"_qs, QString::number(page), u"-l"_qs, QString::number(page), pdf, u"-"_qs}));
  static const QRegularExpression word(
      uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_qs);
  QList<PdfWord> words;
  for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
    const double left = match.captured(1).toDouble();
    const double top = match.captured(2).toDouble();
    words.append({match.captured(5),
                  QRectF(QPointF(left, top), QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
  }
  return words;
}

// The text of the words whose centres lie in the band of the page from top to bottom (points),
// read from the top down.
QString columnText(QList<PdfWord> words, double top, double bottom) {
  std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.Box.top() < b.Box.top(); });
  QString text;
  for (const PdfWord& word : words)
    if (word.Box.center().y() > top && word.Box.center().y() < bottom) text += word.Text;
  return text;
}

// pdfinfo's value for key, as "Pages" or "Page    2 size".
QString infoValue(const QByteArray& info, const QString& key) {
  for (const QString& line : QString::fromUtf8(info).split(u'\n'))
    if (line.startsWith(key + u':')) return line.mid(key.size() + 1).trimmed();
  return {};
}

// The first page of pdf rendered at dpi.
QImage pageImage(const QString& pdf, int dpi) {
  QTemporaryDir folder;
  const QString prefix = folder.filePath(u"page"_qs);
  RunPopplerTool(u"pdftoppm"_qs, {u"-png"_qs, u"-r"_qs, QString::number(dpi), u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs,
                                  u"-singlefile"_qs, pdf, prefix});
  return QImage(prefix + u".png"_qs);
}

void writeEarlierFile(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write("earlier"), 7);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isBackground(QRgb pixel) {
  constexpr int Tolerance = 3;
  return std::abs(qRed(pixel) - BackgroundRed) <= Tolerance && std::abs(qGreen(pixel) - BackgroundGreen) <= Tolerance &&
         std::abs(qBlue(pixel) - BackgroundBlue) <= Tolerance;
}

}  // namespace

class PdfPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const QString& tool : {u"pdfinfo"_qs, u"pdftotext"_qs, u"pdfimages"_qs, u"pdftoppm"_qs})
      if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP("the poppler tools are not installed");
  }

  void init() {
    m_document = makePrintTestDocument();
    m_printConfig = TThPrintConfig();
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
  }

  void deviceValuesFollowTheOrientation() {
    PdfPrinterDevice a4(m_folder->filePath(u"a4.pdf"_qs));
    QCOMPARE(a4.deviceValues(), (PrinterDeviceValues{1200, 1200, 9917, 14033, 0, 0}));
    a4.setOrientation(QPageLayout::Landscape);
    QCOMPARE(a4.deviceValues(), (PrinterDeviceValues{1200, 1200, 14033, 9917, 0, 0}));
    // The document's paper may be given either way round; the orientation alone decides.
    PdfPrinterDevice sheet(m_folder->filePath(u"sheet.pdf"_qs), QSizeF(297, 210));
    QCOMPARE(sheet.deviceValues(), (PrinterDeviceValues{1200, 1200, 9917, 14033, 0, 0}));
  }

  void unusablePaperGivesA4() {
    PdfPrinterDevice printer(m_folder->filePath(u"out.pdf"_qs), QSizeF(0, 297));
    QCOMPARE(printer.deviceValues(), (PrinterDeviceValues{1200, 1200, 9917, 14033, 0, 0}));
  }

  void csvRowsBecomeLandscapePages() {
    // GIVEN three CSV rows on A4 landscape, the preview on the second
    const QString pdf = m_folder->filePath(u"rows.pdf"_qs);
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    // WHEN all rows are printed
    const PrintJobResult result = print(printer, 0, PrintTestRowCount - 1);
    QVERIFY2(result.Success, qPrintable(result.Reason + u' ' + printer.errorString()));
    // THEN the file has one landscape A4 page per row, named after the job
    const QByteArray info = RunPopplerTool(u"pdfinfo"_qs, {u"-f"_qs, u"1"_qs, u"-l"_qs, u"9"_qs, pdf});
    QCOMPARE(infoValue(info, u"Pages"_qs), u"3"_qs);
    QCOMPARE(infoValue(info, u"Title"_qs), u"ケルヴァン- 印刷 -"_qs);
    for (int page = 1; page <= PrintTestRowCount; ++page)
      QCOMPARE(infoValue(info, u"Page %1 size"_qs.arg(page, 4)), u"842 x 595 pts (A4)"_qs);
    // AND each page shows its row: the title column in the Title frame above the middle, the name
    // column in the Name frame below it, each read from the top down
    constexpr double PageHeight = 595;  // points
    for (int page = 1; page <= PrintTestRowCount; ++page) {
      const QList<PdfWord> words = wordsOf(pdf, page);
      QCOMPARE(columnText(words, 0, PageHeight / 2), QString::fromUtf8(PrintTestRows[page - 1].Title));
      QCOMPARE(columnText(words, PageHeight / 2, PageHeight), QString::fromUtf8(PrintTestRows[page - 1].Name));
    }
    // AND the document is as it was
    QCOMPARE(m_document->CsvManager.CurrentLine, 1);
    QCOMPARE(m_document->StringFrames.FindByKind(FrameKind::Title)->Content, Sjis("寿"));
  }

  void copiesAreCountedNotRepeated() {
    m_printConfig.PrintNum = 3;
    const QString pdf = m_folder->filePath(u"copies.pdf"_qs);
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    QVERIFY(print(printer, 0, 1).Success);
    QCOMPARE(printer.copyCount(), 3);
    QCOMPARE(infoValue(RunPopplerTool(u"pdfinfo"_qs, {pdf}), u"Pages"_qs), u"2"_qs);
  }

  void backgroundIsStoredOnce() {
    const QString pdf = m_folder->filePath(u"background.pdf"_qs);
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    QVERIFY(print(printer, 0, PrintTestRowCount - 1).Success);
    // One line per page showing an image: page, number, type, size, colour, components, bits,
    // encoding, interpolation, object number, generation, …
    const QStringList lines = QString::fromUtf8(RunPopplerTool(u"pdfimages"_qs, {u"-list"_qs, pdf})).split(u'\n');
    QStringList objects;
    for (const QString& line : lines.mid(2)) {
      const QStringList fields = line.simplified().split(u' ');
      if (fields.size() < 11) continue;
      QCOMPARE(fields[8], u"image"_qs);  // stored losslessly, not as JPEG
      objects.append(fields[10]);
    }
    QCOMPARE(objects.size(), PrintTestRowCount);
    QCOMPARE(objects.count(objects.first()), PrintTestRowCount);
  }

  void backgroundKeepsItsTransparency_data() {
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("opaque: colours only") << 255 << QStringList{u"image"_qs};
    QTest::newRow("translucent: colours and a mask") << 128 << QStringList{u"image"_qs, u"smask"_qs};
  }

  void backgroundKeepsItsTransparency() {
    QFETCH(int, alpha);
    QFETCH(QStringList, images);
    // GIVEN a background whose pixels have the given opacity
    RasterImage background;
    background.Width = 8;
    background.Height = 6;
    for (int pixel = 0; pixel < background.Width * background.Height; ++pixel)
      background.Pixels.insert(background.Pixels.end(),
                               {BackgroundRed, BackgroundGreen, BackgroundBlue, static_cast<std::uint8_t>(alpha)});
    QVERIFY(m_document->Picture.AssignImage(background));
    m_document->DrawMode = DrawMode::Normal;
    // WHEN the sheet is printed
    const QString pdf = m_folder->filePath(u"mask.pdf"_qs);
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    QVERIFY(print(printer, 0, 0).Success);
    // THEN the page shows the colours, under a soft mask only where the picture lets the paper through
    QStringList types;
    for (const QString& line :
         QString::fromUtf8(RunPopplerTool(u"pdfimages"_qs, {u"-list"_qs, pdf})).split(u'\n').mid(2))
      if (const QStringList fields = line.simplified().split(u' '); fields.size() > 2) types.append(fields[2]);
    QCOMPARE(types, images);
  }

  void offsetsMoveTheSheetByWholeInches() {
    // GIVEN one sheet printed in place, and again 25.4 mm further right and down
    m_document->DrawMode = DrawMode::Normal;
    m_document->StringFrames.FindByKind(FrameKind::Name)->Content = Sjis("山");
    const QString inPlace = m_folder->filePath(u"in-place.pdf"_qs);
    const QString moved = m_folder->filePath(u"moved.pdf"_qs);
    PdfPrinterDevice first(inPlace, QSizeF(297, 210));
    QVERIFY(print(first, 0, 0).Success);
    m_printConfig.PrintPosLeft = 25.4;
    m_printConfig.PrintPosTop = 25.4;
    PdfPrinterDevice second(moved, QSizeF(297, 210));
    QVERIFY(print(second, 0, 0).Success);
    // THEN every character lies exactly one inch further right and down
    const QList<PdfWord> before = wordsOf(inPlace, 1);
    const QList<PdfWord> after = wordsOf(moved, 1);
    QCOMPARE(before.size(), 2);
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
      QCOMPARE(after[i].Text, before[i].Text);
      QVERIFY(std::abs(after[i].Box.left() - before[i].Box.left() - PointsPerInch) < PositionTolerance);
      QVERIFY(std::abs(after[i].Box.top() - before[i].Box.top() - PointsPerInch) < PositionTolerance);
    }
    // AND the background starts one inch in, leaving the paper blank above and left of it
    constexpr int Dpi = 20;
    const QImage placed = pageImage(inPlace, Dpi);
    const QImage shifted = pageImage(moved, Dpi);
    QVERIFY(isBackground(placed.pixel(2, 2)));
    QVERIFY(isBackground(placed.pixel(Dpi + 2, Dpi + 2)));
    QCOMPARE(shifted.pixel(Dpi - 2, Dpi + 10), qRgb(255, 255, 255));
    QCOMPARE(shifted.pixel(Dpi + 10, Dpi - 2), qRgb(255, 255, 255));
    QVERIFY(isBackground(shifted.pixel(Dpi + 2, Dpi + 2)));
  }

  void fileAppearsOnlyWhenTheDocumentEnds() {
    // GIVEN a PDF from an earlier job
    const QString pdf = m_folder->filePath(u"out.pdf"_qs);
    writeEarlierFile(pdf);
    PdfPrinterDevice printer(pdf);
    QVERIFY(printer.beginDocument());
    QVERIFY(drawKotobuki(printer));
    // WHILE the new one is written, the earlier file stays; the new one has a temporary name of
    // its own beside the target
    QCOMPARE(readFile(pdf), QByteArray("earlier"));
    for (const QString& entry : entries()) QVERIFY(entry == u"out.pdf"_qs || entry.startsWith(u".kelvane-"_qs));
    // THEN the new file takes the target's place when the document ends
    QVERIFY(printer.endDocument());
    QVERIFY(printer.errorString().isEmpty());
    QCOMPARE(entries(), QStringList{u"out.pdf"_qs});
    QVERIFY(readFile(pdf).startsWith("%PDF-"));
  }

  void unfinishedDocumentLeavesNoFile() {
    {
      PdfPrinterDevice printer(m_folder->filePath(u"out.pdf"_qs));
      QVERIFY(printer.beginDocument());
      QVERIFY(drawKotobuki(printer));
      QVERIFY(printer.newPage());
    }
    QVERIFY(entries().isEmpty());
  }

  void missingFolderFailsAndLeavesNoFile() {
    const QString pdf = m_folder->filePath(u"no-such-folder/out.pdf"_qs);
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    const PrintJobResult result = print(printer, 0, PrintTestRowCount - 1);
    QVERIFY(!result.Success);
    QVERIFY(!printer.errorString().isEmpty());
    QCOMPARE(result.Reason,
             u"「%1」: プリンターで印刷を始めることができませんでした。%2"_qs.arg(pdf, printer.errorString()));
    QVERIFY(entries().isEmpty());
    QCOMPARE(m_document->CsvManager.CurrentLine, 1);
  }

  void fullDiskKeepsTheEarlierFile() {
    // GIVEN a PDF from an earlier job, and a disk that takes only a few kilobytes more
    const QString pdf = m_folder->filePath(u"out.pdf"_qs);
    writeEarlierFile(pdf);
    PrintJobResult result;
    {
      const FileSizeLimit limit(2048);
      QVERIFY(limit.active());
      PdfPrinterDevice printer(pdf, QSizeF(297, 210));
      result = print(printer, 0, PrintTestRowCount - 1);
    }
    // THEN the job fails at its end, and the earlier file is untouched and alone
    QVERIFY(!result.Success);
    QVERIFY2(
        result.Reason.startsWith(u"「%1」: 印刷データを最後までプリンターへ送ることができませんでした。"_qs.arg(pdf)),
        qPrintable(result.Reason));
    QCOMPARE(entries(), QStringList{u"out.pdf"_qs});
    QCOMPARE(readFile(pdf), QByteArray("earlier"));
  }

 private:
  QStringList entries() const {
    return QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  // One character on the page being printed.
  bool drawKotobuki(PdfPrinterDevice& printer) {
    Metafile sheet;
    sheet.SetSize(1169, 827);
    FontDescription font;
    font.Face = Sjis("@IPAMincho");
    font.Height = 27;
    sheet.Add(VerticalCharCommand{font, 100, 100, Sjis("寿")});
    const PrinterDeviceValues page = printer.deviceValues();
    return printer.drawSheet(sheet, QRectF(0, 0, page.PhysicalWidth, page.PhysicalHeight), m_painter);
  }

  PrintJobResult print(PdfPrinterDevice& printer, int from, int to) {
    PrintJob job(*m_document, m_basicConfig, m_printConfig, m_metrics, m_painter);
    return job.print(printer, from, to);
  }

  std::optional<QTemporaryDir> m_folder;  // a fresh one for each test
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  MetafilePainter m_painter{m_fonts};
  std::unique_ptr<TThNoshiManager> m_document;
  TThBasicConfig m_basicConfig{Cp932Text("/home/user/")};
  TThPrintConfig m_printConfig;
};

QTEST_MAIN(PdfPrintTest)
#include "PdfPrintTest.moc"
