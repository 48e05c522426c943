// The text layer and the look of written PDF files: every glyph copies out as its character, each
// page reads frame by frame and column by column, and a page looks as the screen shows it.
#include "PopplerTool.h"
#include "SjisLiteral.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/Cp932QString.h"
#include "platform/FontFace.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/PdfContentStream.h"
#include "print/PdfDocumentWriter.h"
#include "print/PdfPrinterDevice.h"
#include "print/PdfSheetPainter.h"
#include "print/PrintJob.h"
#include "render/SheetLayout.h"
#include "render/SheetRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

constexpr int RenderDpi = 300;  // both renderings of a page, then reduced by ComparedReduction
constexpr int ComparedReduction = 8;
constexpr int Resolution = PdfPrinterDevice::Resolution;

// The lines pdftotext reads from pdf, in its reading order (raw: in the order they are drawn),
// without blank lines and page breaks.
QStringList textLines(const QString& pdf, bool raw) {
  QStringList arguments{u"-enc"_qs, u"UTF-8"_qs, pdf, u"-"_qs};
  if (raw) arguments.prepend(u"-raw"_qs);
  QStringList lines;
  for (const QString& line : QString::fromUtf8(RunPopplerTool(u"pdftotext"_qs, arguments)).split(u'\n')) {
    const QString text = QString(line).remove(u'\f').trimmed();
    if (!text.isEmpty()) lines.append(text);
  }
  return lines;
}

// A text as the program holds it: through code page 932 and back.
QString held(const char* utf8) { return Cp932ToQString(Sjis(utf8)); }

// A grey page of pdf, 1-based, rendered at dpi.
QImage pageImage(const QString& pdf, int dpi) {
  QTemporaryDir folder;
  const QString prefix = folder.filePath(u"page"_qs);
  RunPopplerTool(u"pdftoppm"_qs, {u"-gray"_qs, u"-r"_qs, QString::number(dpi), u"-singlefile"_qs, pdf, prefix});
  return QImage(prefix + u".pgm"_qs).convertToFormat(QImage::Format_Grayscale8);
}

// image reduced by ComparedReduction, each pixel the mean of those it covers: what both renderers
// do with a glyph's edge, a quarter of a pixel either way, averages out.
QImage reduced(const QImage& image) {
  return image.scaled(image.width() / ComparedReduction, image.height() / ComparedReduction, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

struct Difference {
  int Largest = 0;    // grey levels
  int Differing = 0;  // pixels more than a few grey levels apart
  int Ink = 0;        // pixels darker than any background in either image
};

Difference compare(const QImage& a, const QImage& b) {
  constexpr int Noise = 24;  // grey levels
  constexpr int InkLevel = 160;
  Difference difference;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    const uchar* first = a.constScanLine(y);
    const uchar* second = b.constScanLine(y);
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const int delta = std::abs(first[x] - second[x]);
      difference.Largest = std::max(difference.Largest, delta);
      difference.Differing += delta > Noise;
      difference.Ink += first[x] < InkLevel || second[x] < InkLevel;
    }
  }
  return difference;
}

// A frame's text as the test sets it: content and merge string in UTF-8.
struct FrameText {
  std::uint8_t Kind;
  const char* Content;
  const char* MergeString = "";
  bool Bold = false;
};

// Every kind of character the text layer has to get right, in all seven frames.
const FrameText FullSheet[] = {
    {FrameKind::Title, "「ゆ～か」ちゃん、\r\nありがとう。"},
    {FrameKind::TitleLeft, "キャッシュ・ショップ"},
    {FrameKind::TitleRight, "ABC De：；ー"},
    {FrameKind::Name, "山田太郎\r\n花子"},
    {FrameKind::NameLeft, "寿#", "株式\r\n会社"},
    {FrameKind::NameRight, "\\株式会社\r\n御中", "", true},
    {FrameKind::Post, "（代表）…ぁ"},
};

// The lines of FullSheet in the order they are read: frame by frame in the list's order, each
// frame's columns from the right, a merge picture's lines in its character's place.
const char* const FullSheetReading[] = {
    "「ゆ～か」ちゃん、", "ありがとう。", "キャッシュ・ショップ", "ABC De：；ー", "山田太郎", "花子", "寿株式会社",
    "株式会社",           "御中",         "（代表）…ぁ",
};

}  // namespace

class PdfTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const QString& tool : {u"pdftotext"_qs, u"pdftoppm"_qs, u"pdffonts"_qs})
      if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP("the poppler tools are not installed");
  }

  void init() {
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    m_document = std::make_unique<TThNoshiManager>();
    m_document->PaperConfig.PaperWidth = 297;
    m_document->PaperConfig.PaperHeight = 210;
    EnsureAllFrameKinds(*m_document);
    // Half-width characters stay half-width, so that they are drawn turned.
    m_basicConfig.UseConvertHan2Zen = false;
  }

  void columnCopiesOutAsItsText_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("mergeString");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, const char* content, const char* expected, const char* merge = "",
                  bool bold = false) { QTest::newRow(name) << held(content) << held(merge) << bold << held(expected); };
    row("vertical forms of brackets, small kana, wave dash", "「ゆ～か」ちゃん、ありがとう。",
        "「ゆ～か」ちゃん、ありがとう。");
    row("long sound mark, small tsu, middle dot", "キャッシュ・ショップ", "キャッシュ・ショップ");
    row("turned half-width letters and a space", "ABC De", "ABC De");
    row("full-width space", "御中　様", "御中　様");
    row("turned colon and semicolon among digits", "１０：３０；ー", "１０：３０；ー");
    row("parentheses, lenticular brackets, ellipsis", "（代表）【株】…『本』〔注〕", "（代表）【株】…『本』〔注〕");
    row("full-width letters and digits", "ＡＢＣ１２３", "ＡＢＣ１２３");
    row("half-width katakana", "ｷｬｯｼｭ", "ｷｬｯｼｭ");
    row("merge picture in its character's place", "寿#様", "寿株式会社様", "株式\r\n会社");
    row("merge picture ending the column", "寿#", "寿株式会社", "株式\r\n会社");
    row("merge picture alone", "#", "株式会社", "株式\r\n会社");
    row("synthetic bold", "御中", "御中", "", true);
    row("small line without its mark", "\\株式会社", "株式会社");
  }

  void columnCopiesOutAsItsText() {
    QFETCH(QString, content);
    QFETCH(QString, mergeString);
    QFETCH(bool, bold);
    QFETCH(QString, expected);
    // GIVEN a sheet whose title is one column
    TThStringFrame& title = *m_document->StringFrames.FindByKind(FrameKind::Title);
    title.Content = Sjis(content.toStdString());
    title.MergeString = Sjis(mergeString.toStdString());
    title.FontBold = bold;
    // WHEN it is written into a PDF
    const QString pdf = printed();
    // THEN the column copies out as its text, drawn as it is or read in order
    QCOMPARE(textLines(pdf, true), QStringList{expected});
    QCOMPARE(textLines(pdf, false), QStringList{expected});
  }

  void sheetReadsFrameByFrameFromTheRight() {
    // GIVEN all seven frames filled, some with several columns
    fill(FullSheet);
    QStringList reading;
    for (const char* line : FullSheetReading) reading.append(held(line));
    // WHEN the sheet is written into a PDF
    const QString pdf = printed();
    // THEN the text as drawn reads frame by frame, each frame's columns from the right
    QCOMPARE(textLines(pdf, true), reading);
    // AND a reader that orders the page by itself keeps every column whole and the columns of each
    // frame from the right; the frames it orders by their places on the page
    const QStringList laidOut = textLines(pdf, false);
    QStringList sortedLaidOut = laidOut;
    QStringList sortedReading = reading;
    sortedLaidOut.sort();
    sortedReading.sort();
    QCOMPARE(sortedLaidOut, sortedReading);
    for (const auto& [first, second] : {std::pair{0, 1}, std::pair{4, 5}, std::pair{7, 8}})
      QVERIFY2(laidOut.indexOf(reading[first]) < laidOut.indexOf(reading[second]), qPrintable(laidOut.join(u'|')));
  }

  void glyphsMapToTheirCharacters_data() {
    QTest::addColumn<QString>("text");
    // Each character drawn alone in its cell: vertical forms, turned and small ones.
    for (const char* text : {"「」『』（）【】〔〕", "ー～…‥、。・", "ぁぃぅゃゅょっァィゥャュョッ", "：；＝",
                             "ABCxyz012", "漢字かなカナ"})
      QTest::newRow(text) << held(text);
  }

  void glyphsMapToTheirCharacters() {
    QFETCH(QString, text);
    // GIVEN characters drawn one below the other with no column marked around them, so that
    // only the fonts' own maps say what the glyphs stand for
    Metafile sheet;
    sheet.SetSize(1169, 827);
    FontDescription font;
    font.Face = Sjis("@ＭＳ 明朝");
    font.Height = 27;
    int y = 50;
    for (const QChar character : text) {
      sheet.Add(VerticalCharCommand{font, 600, y, Sjis(QString(character).toStdString())});
      y += 38;
    }
    // WHEN the sheet is written into a PDF
    const QString pdf = m_folder->filePath(u"glyphs.pdf"_qs);
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    printer.setOrientation(QPageLayout::Landscape);
    QVERIFY(printer.beginDocument());
    QVERIFY(printer.drawSheet(sheet, QRectF(0, 0, 14033, 9917), m_painter));
    QVERIFY(printer.endDocument());
    // THEN every glyph, a vertical form too, copies out as its character
    QCOMPARE(textLines(pdf, true).join(QString()).remove(u' '), text);
  }

  void glyphStandingForTwoCharactersSaysWhichItIs() {
    // GIVEN one glyph drawn once for "A" and once, in a font whose map already says "A", for "Ａ"
    FontFace& face = *m_fonts.choice(Cp932Text("IPAMincho"), RegularWeight).Primary;
    PlacedGlyphRun run;
    run.Face = &face;
    run.Glyphs = {face.glyph(U'A')};
    run.Positions = {QPointF()};
    run.Em = 300;
    run.Color = Qt::black;
    const QString pdf = m_folder->filePath(u"twice.pdf"_qs);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    PdfDocumentWriter document(file);
    document.begin();
    PdfContentStream content;
    content.transform(QTransform(1, 0, 0, -1, 0, 842));
    PdfSheetPainter page(document, content);
    for (const QString& text : {u"A"_qs, u"Ａ"_qs}) {
      run.Texts = {text};
      run.Origin += QPointF(0, 400);
      page.drawGlyphs(run);
    }
    document.addPage(QSizeF(595, 842), content);
    QVERIFY(document.finish(u"twice"_qs));
    file.close();
    // THEN each occurrence copies out as the character it was drawn for
    QCOMPARE(textLines(pdf, true), (QStringList{u"A"_qs, u"Ａ"_qs}));
  }

  void pageLooksAsOnTheScreen() {
    // GIVEN the full sheet over a background of graded colours, the Title frame bold
    fill(FullSheet);
    m_document->StringFrames.FindByKind(FrameKind::Title)->FontBold = true;
    RasterImage background;
    background.Width = 64;
    background.Height = 45;
    for (int y = 0; y < background.Height; ++y)
      for (int x = 0; x < background.Width; ++x)
        background.Pixels.insert(background.Pixels.end(),
                                 {static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(200 + y),
                                  static_cast<std::uint8_t>(100 + x + y), 255});
    QVERIFY(m_document->Picture.AssignImage(background));
    // WHEN it is written into a PDF, moved by an offset, and replayed onto an image as the screen does
    m_printConfig.PrintPosLeft = 3.2;
    m_printConfig.PrintPosTop = -1.5;
    const QImage page = pageImage(printed(), RenderDpi);
    Metafile sheet;
    QVERIFY(RenderSheet(*m_document, sheet, m_metrics, false, m_basicConfig, m_printConfig, RenderMode::Print));
    QImage screen(page.size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
      QPainter painter(&screen);
      painter.setRenderHint(QPainter::Antialiasing);
      const QRectF target = PrintJob::sheetTarget({Resolution, Resolution, 14033, 9917, 0, 0},
                                                  m_printConfig.PrintPosLeft, m_printConfig.PrintPosTop);
      const double scale = static_cast<double>(RenderDpi) / Resolution;
      m_painter.draw(painter, sheet, QRectF(target.topLeft() * scale, target.size() * scale));
    }
    // THEN the two agree but for the anti-aliasing of edges and thin strokes; a glyph missing,
    // changed or out of place shows as black against the paper
    const Difference difference = compare(reduced(page), reduced(screen.convertToFormat(QImage::Format_Grayscale8)));
    QVERIFY2(difference.Ink > 0, "nothing drawn");
    QVERIFY2(difference.Largest <= 128, qPrintable(QString::number(difference.Largest)));
    QVERIFY2(difference.Differing * 10 <= difference.Ink,
             qPrintable(u"%1 of %2"_qs.arg(difference.Differing).arg(difference.Ink)));
  }

  void fontsAreEmbeddedAsSubsets() {
    // GIVEN a sheet of a few characters in two faces without a background
    m_document->StringFrames.FindByKind(FrameKind::Title)->Content = Sjis("御祝");
    TThStringFrame& name = *m_document->StringFrames.FindByKind(FrameKind::Name);
    name.Content = Sjis("山田");
    name.FontName = Sjis("@IPAGothic");
    // WHEN it is written into a PDF
    const QString pdf = printed();
    // THEN both faces are embedded as subsets with a map to their characters, and the file is small
    const QStringList fonts = QString::fromUtf8(RunPopplerTool(u"pdffonts"_qs, {pdf})).split(u'\n').mid(2);
    int embedded = 0;
    for (const QString& line : fonts) {
      if (line.isEmpty()) continue;
      const QStringList fields = line.simplified().split(u' ');
      QVERIFY2(fields.size() >= 8, qPrintable(line));
      QVERIFY2(fields[0].size() > 7 && fields[0][6] == u'+', qPrintable(line));  // a subset's tag
      QCOMPARE(fields.mid(fields.size() - 5, 3), (QStringList{u"yes"_qs, u"yes"_qs, u"yes"_qs}));
      ++embedded;
    }
    QCOMPARE(embedded, 4);                    // each face for horizontal and for vertical writing
    constexpr qint64 SmallFile = 100 * 1024;  // bytes; the whole IPA faces are over 4 MB each
    QVERIFY2(QFileInfo(pdf).size() < SmallFile, qPrintable(QString::number(QFileInfo(pdf).size())));
  }

 private:
  void fill(const FrameText (&frames)[7]) {
    for (const FrameText& text : frames) {
      TThStringFrame& frame = *m_document->StringFrames.FindByKind(text.Kind);
      frame.Content = Sjis(text.Content);
      frame.MergeString = Sjis(text.MergeString);
      frame.FontBold = text.Bold;
    }
  }

  // The document written into a PDF of one page; its path.
  QString printed() {
    const QString pdf = m_folder->filePath(u"sheet.pdf"_qs);
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    PrintJob job(*m_document, m_basicConfig, m_printConfig, m_metrics, m_painter);
    const PrintJobResult result = job.print(printer, 0, 0);
    if (!result.Success) qWarning("%s %s", qPrintable(result.Reason), qPrintable(printer.errorString()));
    return pdf;
  }

  std::optional<QTemporaryDir> m_folder;
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  MetafilePainter m_painter{m_fonts};
  std::unique_ptr<TThNoshiManager> m_document;
  TThBasicConfig m_basicConfig{Cp932Text("/home/user/")};
  TThPrintConfig m_printConfig;
};

QTEST_MAIN(PdfTextTest)
#include "PdfTextTest.moc"
