// Replaying laid-out sheets: ink in the right cells at every scale, bad input, faces, PDF output.
#include "InkImage.h"
#include "SjisLiteral.h"

#include "common/ShiftJis.h"
#include "model/TThStringFrame.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "render/VerticalText.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <vector>

namespace {

// Sheet size used for every metafile here; at Scale the rendered image is 3507 by 2481 pixels.
constexpr int SheetWidth = 1169;  // A4 landscape, sheet units
constexpr int SheetHeight = 827;
constexpr double Scale = 3;    // device pixels per sheet unit in the saved images
// Cells are widened by this much before checking where ink lies, because antialiased edges can
// bleed one pixel out.
constexpr int CellMargin = 3;  // pixels, one sheet unit: ink may touch a cell's edge
// In the 0x00BBGGRR layout the low byte is red.
constexpr std::uint32_t Red = 0x0000FF;

struct FrameSetup {
  const char* Content;
  double Left, Top, Height;  // mm
  int FontSize;              // points
  std::uint8_t Layout;
  bool Bold = false;
  std::uint32_t Color = 0;
  // Passed to DrawFrameText rather than stored on the frame.
  bool FullWidth = false;  // draw half-width characters in their full-width form
};

// A sheet with the cases vertical typesetting has to get right.
const FrameSetup SheetFrames[] = {
    {"御祝", 140, 15, 70, 48, FontLayout::Equal},
    {"山田太郎\r\n花子", 134, 110, 90, 32, FontLayout::Top},
    {"「「ケーキ（大）」」", 110, 15, 110, 24, FontLayout::Top},
    {"ABC", 92, 15, 40, 24, FontLayout::Top},
    {"ABC", 76, 15, 40, 24, FontLayout::Top, false, 0, true},
    {"ありがとう、ございます。\r\n１０：００～ちょっと－", 190, 15, 110, 20, FontLayout::Top},
    {"寿", 240, 30, 50, 40, FontLayout::Center, true, Red},
};

// Copies the setup into a Title frame; the width comes last because FrameWidthMm measures the
// content, size and layout just set.
TThStringFrame makeFrame(const FrameSetup& setup, TextMetrics& metrics) {
  TThStringFrame frame(FrameKind::Title);
  frame.Content = Sjis(setup.Content);
  frame.Left = setup.Left;
  frame.Top = setup.Top;
  frame.Height = setup.Height;
  frame.FontSize = setup.FontSize;
  frame.FontLayout = setup.Layout;
  frame.FontBold = setup.Bold;
  frame.FontColor = setup.Color;
  frame.Width = FrameWidthMm(frame, metrics);
  return frame;
}

Metafile emptySheet() {
  Metafile sheet;
  sheet.SetSize(SheetWidth, SheetHeight);
  return sheet;
}

Metafile composeSheet(TextMetrics& metrics) {
  Metafile sheet = emptySheet();
  // All frames are drawn into one sheet in table order, so the red 寿 frame is drawn last.
  for (const FrameSetup& setup : SheetFrames) DrawFrameText(makeFrame(setup, metrics), metrics, sheet, setup.FullWidth);
  return sheet;
}

// Keeps copies of only the character commands, in the order the sheet holds them; fills and
// pictures are dropped.
std::vector<VerticalCharCommand> characters(const Metafile& sheet) {
  std::vector<VerticalCharCommand> found;
  for (const MetafileCommand& command : sheet.Commands())
    if (const auto* character = std::get_if<VerticalCharCommand>(&command)) found.push_back(*character);
  return found;
}

// The character's cell in device pixels at scale.
QRect cellOf(const VerticalCharCommand& character, double scale) {
  // The cell is a square one font height wide, whose right edge is at X and top at Y.
  const int em = character.Font.Height;
  // For em 40, X 120 and Y 40 at scale 3 this is the rect (240, 120, 120, 120); toAlignedRect
  // rounds outwards to whole pixels.
  return QRectF((character.X - em) * scale, character.Y * scale, em * scale, em * scale).toAlignedRect();
}

// SheetRect holds edges rather than a size, so width and height are the differences, scaled.
QRect deviceRect(const SheetRect& rect, double scale) {
  return QRectF(rect.Left * scale, rect.Top * scale, (rect.Right - rect.Left) * scale, (rect.Bottom - rect.Top) * scale)
      .toAlignedRect();
}

// One column of VerticalCharCommands, face as stored.
Metafile column(const Cp932Text& face, const Cp932Text& text) {
  // Builds one column at x 120 with 40-unit cells, starting at y 40, so two characters land at y
  // 40 and 80.
  Metafile sheet = emptySheet();
  FontDescription font;
  font.Face = face;
  font.Height = 40;
  int y = 40;
  // SjisChars splits by character, so two-byte characters get a single cell each.
  for (const std::string_view character : SjisChars(text.view())) {
    sheet.Add(VerticalCharCommand{font, 120, y, Cp932Text(character)});
    y += font.Height;
  }
  return sheet;
}

}  // namespace

// Lets rows of nothingToDrawLeavesWhite carry whole Metafile values through QTest.
Q_DECLARE_METATYPE(Metafile)

class MetafilePainterTest : public QObject {
  Q_OBJECT

 private slots:
  void sheetInkStaysInCells() {
    // GIVEN a sheet laid out with the installed fonts
    const Metafile sheet = composeSheet(m_metrics);
    const std::vector<VerticalCharCommand> cells = characters(sheet);
    // The table's frames hold 48 characters in all; fewer than 41 commands means characters were
    // lost in layout.
    QVERIFY(cells.size() > 40);
    // WHEN it is replayed at 3 pixels per unit
    const QImage image = renderOnWhite(m_painter, sheet, Scale);
    saveForInspection(image, u"sheet"_qs);
    // A crop taken from the 3507 by 2481 image, saved only when the output folder is set.
    saveForInspection(image.copy(QRect(200, 150, 2400, 1300)), u"sheet-detail"_qs);
    // THEN every character's cell holds ink, and hardly any ink lies outside the cells
    QImage inside(image.size(), QImage::Format_Grayscale8);
    // The mask starts black, meaning outside every cell; each widened cell is then painted white.
    inside.fill(0);
    QPainter mask(&inside);
    for (const VerticalCharCommand& cell : cells) {
      // The character's bytes are passed as the failure message, to name the empty cell.
      QVERIFY2(inkCount(image, cellOf(cell, Scale)) > 0, Utf8(cell.Char).c_str());
      mask.fillRect(cellOf(cell, Scale).adjusted(-CellMargin, -CellMargin, CellMargin, CellMargin), Qt::white);
    }
    // The painter must end before the mask is read, so that every fill has reached the image.
    mask.end();
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) outside += isInk(image.pixel(x, y)) && qGray(inside.pixel(x, y)) == 0;
    // Stray ink may be at most a 500th of all ink, rounded down: 50000 ink pixels allow 100
    // outside.
    QVERIFY2(outside <= inkCount(image) / 500, qPrintable(QString::number(outside)));
  }

  void textTakesTheFrameColour() {
    const Metafile sheet = composeSheet(m_metrics);
    const QImage image = renderOnWhite(m_painter, sheet, Scale);
    // Relies on 寿 being the last character command, since its frame is the last one composed.
    const VerticalCharCommand kotobuki = characters(sheet).back();
    QCOMPARE(kotobuki.Font.Color, Red);
    // Every inked pixel is red, edges blended with white included: the colour is 0x00BBGGRR.
    const QRect cell = cellOf(kotobuki, Scale);
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (!isInk(pixel)) continue;
        // Also checks the antialiased edge pixels that pass as ink, so blending must keep the hue
        // red.
        QVERIFY(qRed(pixel) > 200 && qGreen(pixel) < 128 && qBlue(pixel) < 128);
        ++red;
      }
    // More than 100 red pixels rules out passing on a cell that is almost empty.
    QVERIFY(red > 100);
  }

  void sameCellsAtEveryScale() {
    const Metafile sheet = composeSheet(m_metrics);
    const QImage small = renderOnWhite(m_painter, sheet, 2);
    const QImage large = renderOnWhite(m_painter, sheet, 5);
    for (const VerticalCharCommand& cell : characters(sheet)) {
      const QRect smallBox = inkBox(small, cellOf(cell, 2));
      // The scale goes from 2 to 5, so the small-scale box is multiplied by 2.5 to predict the
      // large one.
      const QRectF expected(smallBox.x() * 2.5, smallBox.y() * 2.5, smallBox.width() * 2.5, smallBox.height() * 2.5);
      const QRect largeBox = inkBox(large, cellOf(cell, 5));
      // Built from two corner offsets, this rect's position is the top-left shift and its size the
      // change in extent, each allowed 4 large-scale pixels.
      const QRectF difference(largeBox.topLeft() - expected.topLeft(), largeBox.bottomRight() - expected.bottomRight());
      QVERIFY2(qAbs(difference.x()) <= 4 && qAbs(difference.y()) <= 4 && qAbs(difference.width()) <= 4 &&
                   qAbs(difference.height()) <= 4,
               Utf8(cell.Char).c_str());
    }
  }

  void mergePictureFillsItsCell() {
    // The # in the content marks where the merge picture of MergeString is put.
    TThStringFrame frame = makeFrame({"寿#", 100, 20, 60, 40, FontLayout::Top}, m_metrics);
    frame.MergeString = Sjis("株式\r\n会社");
    Metafile sheet = emptySheet();
    DrawFrameText(frame, m_metrics, sheet, false);
    // The picture must be the sheet's last command, or stretch is null and the test stops.
    const auto* stretch = std::get_if<StretchMetafileCommand>(&sheet.Commands().back());
    QVERIFY(stretch != nullptr);
    const QImage image = renderOnWhite(m_painter, sheet, Scale);
    saveForInspection(image.copy(deviceRect(stretch->Rect, Scale).adjusted(-100, -250, 100, 100)), u"merge"_qs);
    const QRect cell = deviceRect(stretch->Rect, Scale);
    const QRect box = inkBox(image, cell);
    // The ink must span more than 80 percent of the cell in both directions.
    QVERIFY(box.width() > cell.width() * 0.8 && box.height() > cell.height() * 0.8);
    // Widening the cell by CellMargin must add no ink, so nothing the picture draws crosses the
    // cell's edge.
    QCOMPARE(inkBox(image, cell.adjusted(-CellMargin, -CellMargin, CellMargin, CellMargin)), box);
  }

  void badBytesDrawMissingGlyphs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("characterCount");
    QTest::newRow("undefined single bytes") << QByteArray("\x80\xA0\xFD\xFE\xFF") << 5;
    QTest::newRow("undefined pair") << QByteArray("\x85\x40") << 1;
    QTest::newRow("lead byte at the end") << QByteArray("\x81") << 1;
    QTest::newRow("lead byte before a space") << QByteArray("\x81\x20\x81") << 3;
    QTest::newRow("user-defined area") << QByteArray("\xF0\x40") << 1;
  }
  void badBytesDrawMissingGlyphs() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, characterCount);
    TThStringFrame frame = makeFrame({"御", 100, 20, 150, 30, FontLayout::Top}, m_metrics);
    // The bad bytes go between 御 and 祝, which is why two cells are added to each row's count.
    frame.Content += Cp932Text(bytes.toStdString()) + Sjis("祝");
    Metafile sheet = emptySheet();
    DrawFrameText(frame, m_metrics, sheet, false);
    const std::vector<VerticalCharCommand> cells = characters(sheet);
    QCOMPARE(cells.size(), static_cast<std::size_t>(characterCount + 2));
    const QImage image = renderOnWhite(m_painter, sheet, Scale);
    for (const VerticalCharCommand& cell : cells)
      if (cell.Char != Cp932Text(" ")) QVERIFY(inkCount(image, cellOf(cell, Scale)) > 0);
  }

  void nothingToDrawLeavesWhite_data() {
    QTest::addColumn<Metafile>("sheet");
    TThStringFrame emptyFrame(FrameKind::Name);
    Metafile fromEmptyFrame = emptySheet();
    // A default frame without content, drawn with full-width on, must add nothing that inks.
    DrawFrameText(emptyFrame, m_metrics, fromEmptyFrame, true);
    QTest::newRow("empty frame") << fromEmptyFrame;

    // One picture is shared by the rows that point at it, so sizeless is made as a copy before its
    // size is cleared.
    auto text = std::make_shared<Metafile>(column(Cp932Text(DefaultFrameFontName), Sjis("御祝")));
    auto sizeless = std::make_shared<Metafile>(*text);
    sizeless->SetSize(0, 0);
    auto blank = std::make_shared<Metafile>();
    blank->SetSize(100, 100);
    const std::pair<const char*, StretchMetafileCommand> stretches[] = {
        {"no picture", {nullptr, {10, 10, 200, 200}}},
        {"picture without commands", {blank, {10, 10, 200, 200}}},
        {"picture without size", {sizeless, {10, 10, 200, 200}}},
        {"empty target", {text, {10, 10, 10, 200}}},
        {"inverted target", {text, {200, 10, 10, 200}}},
    };
    for (const auto& [name, stretch] : stretches) {
      Metafile sheet = emptySheet();
      sheet.Add(stretch);
      QTest::newRow(name) << sheet;
    }
    Metafile emptyCharacter = emptySheet();
    // A character command with a font of height 27 but no bytes.
    emptyCharacter.Add(VerticalCharCommand{{Cp932Text(DefaultFrameFontName), 27}, 100, 100, Cp932Text()});
    QTest::newRow("empty character") << emptyCharacter;
  }
  void nothingToDrawLeavesWhite() {
    QFETCH(Metafile, sheet);
    // Replays at one pixel per unit; any ink at all fails the row.
    QCOMPARE(inkCount(renderOnWhite(m_painter, sheet, 1)), 0);
  }

  void unknownFacesDrawTheJapaneseFaceOfTheirKind_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installed");
    QTest::newRow("default face") << u"@ＭＳ 明朝"_qs << u"@IPAMincho"_qs;
    QTest::newRow("unknown name") << u"@存在しない書体"_qs << u"@IPAMincho"_qs;
    QTest::newRow("gothic name") << u"@ＭＳ Ｐゴシック"_qs << u"@IPAGothic"_qs;
    QTest::newRow("half-width gothic name") << u"@ﾃｽﾄｺﾞｼｯｸ"_qs << u"@IPAGothic"_qs;
    QTest::newRow("without @") << u"ＭＳ 明朝"_qs << u"IPAMincho"_qs;
  }
  void unknownFacesDrawTheJapaneseFaceOfTheirKind() {
    QFETCH(QString, face);
    QFETCH(QString, installed);
    const Cp932Text text = Sjis("御祝");
    // Comparing whole images at scale 2 shows that the stored face is drawn with the installed
    // one.
    const QImage drawn = renderOnWhite(m_painter, column(Sjis(face.toStdString()), text), 2);
    // Without this, two blank images would also compare equal.
    QVERIFY(inkCount(drawn) > 0);
    QCOMPARE(drawn, renderOnWhite(m_painter, column(Sjis(installed.toStdString()), text), 2));
  }

  void backgroundFollowsEverySizeItIsShownAt_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::newRow("preview") << QSize(800, 566) << 1.0;
    QTest::newRow("smaller") << QSize(400, 283) << 1.0;
    QTest::newRow("larger") << QSize(1169, 827) << 1.0;
    QTest::newRow("high density") << QSize(400, 283) << 2.0;
  }

  // The background is scaled once per size: each new size must show it whole, not a stale copy.
  void backgroundFollowsEverySizeItIsShownAt() {
    QFETCH(QSize, size);
    QFETCH(qreal, pixelRatio);
    // GIVEN a picture whose left half is red and right half blue, stretched over the sheet
    auto picture = std::make_shared<RasterImage>();
    picture->Width = 64;
    picture->Height = 32;
    for (int y = 0; y < picture->Height; ++y)
      for (int x = 0; x < picture->Width; ++x)
        picture->Pixels.insert(picture->Pixels.end(),
                               {std::uint8_t(x < 32 ? 255 : 0), 0, std::uint8_t(x < 32 ? 0 : 255), 255});
    Metafile sheet = emptySheet();
    sheet.Add(StretchPictureCommand{picture, {0, 0, SheetWidth, SheetHeight}});
    // WHEN it is drawn at a first size and then at the size under test, by the one painter of all rows
    for (const QSize& drawn : {QSize(300, 212), size}) {
      // The pixel buffer is the logical size times the ratio, so 400 by 283 at 2.0 is 800 by 566
      // pixels.
      QImage image(drawn * pixelRatio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(pixelRatio);
      // Black shows through wherever the picture fails to reach, so an edge sample would fail.
      image.fill(Qt::black);
      QPainter painter(&image);
      // The target is in logical units; the painter maps it onto the device pixels.
      m_painter.draw(painter, sheet, QRectF(QPointF(0, 0), QSizeF(drawn)));
      painter.end();
      // THEN each half fills its side and the picture reaches every edge
      const int w = image.width();
      const int h = image.height();
      // Samples near each corner and mid-side; w and h are device pixels, so these hold at any
      // ratio.
      QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::red));
      QCOMPARE(QColor(image.pixel(w / 4, h - 1)), QColor(Qt::red));
      QCOMPARE(QColor(image.pixel(w * 3 / 4, h / 2)), QColor(Qt::blue));
      QCOMPARE(QColor(image.pixel(w - 1, h - 1)), QColor(Qt::blue));
    }
  }

  void pdfKeepsTextAsText() {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    {
      // The painter lives only in this block, so ending it finishes the page before the buffer is
      // read.
      QPainter painter(&writer);
      m_painter.draw(painter, composeSheet(m_metrics), QRectF(0, 0, writer.width(), writer.height()));
    }
    // An embedded TrueType font program means the glyphs were written as text, not outlines.
    QVERIFY(pdf.data().contains("/FontFile2"));
  }

 private:
  // Declared before the members built from it, so it exists when m_metrics and m_painter are
  // built.
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  // A single painter serves every test and row, so anything it keeps between draws carries over.
  MetafilePainter m_painter{m_fonts};
};

QTEST_MAIN(MetafilePainterTest)
#include "MetafilePainterTest.moc"
