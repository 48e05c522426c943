// The factory backgrounds measured from their pixels: knots inside the band the frames leave free,
// the のし beside the widest upper right frame, and no text of typical sheets on either.
#include "common/UnitConversion.h"
#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/PngCodec.h"
#include "model/TThBackGroundImage.h"
#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/Cp932QString.h"
#include "platform/FontResolver.h"
#include "platform/QtTextMetrics.h"
#include "render/BackgroundInk.h"
#include "render/FramesOnInk.h"
#include "render/SheetLayout.h"
#include "render/SheetRenderer.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int FactoryBackgrounds = 11;
constexpr int NoKnot = 10;                           // 無地
constexpr std::int32_t LargestFontSize = 100;        // points, the largest the edit dialog offers
constexpr std::int32_t LargestHorizontalSpace = 10;  // percent of the width, the largest the layout dialog offers

Cp932Text Sjis(const char* utf8) {
  const Cp932Encoding encoding = QStringToCp932(QString::fromUtf8(utf8));
  if (!encoding) qFatal("not code page 932: %s", utf8);
  return *encoding.text();
}

std::unique_ptr<TThNoshiManager> FactoryDocument() {
  auto document = std::make_unique<TThNoshiManager>();
  if (!document->LoadFromFile(LocalPath(KELVANE_FACTORY_DIR "/default.dat"))) return nullptr;
  EnsureAllFrameKinds(*document);
  return document;
}

TThStringFrame& Frame(TThNoshiManager& document, std::uint8_t kind) { return *document.StringFrames.FindByKind(kind); }

// What one sheet holds, frame kind by frame kind; lines are separated by CR LF.
struct SheetText {
  const char* name;
  std::vector<std::pair<std::uint8_t, const char*>> contents;
};

const std::vector<SheetText>& Sheets() {
  static const std::vector<SheetText> sheets = {
      {"default document", {}},
      {"couple", {{FrameKind::Name, "山田太郎\r\n花子"}}},
      {"three names", {{FrameKind::Name, "山田太郎\r\n花子\r\n一郎"}}},
      {"company and representative",
       {{FrameKind::NameRight, "株式会社山田商事"}, {FrameKind::Post, "代表取締役"}, {FrameKind::Name, "山田太郎"}}},
      {"five-character title", {{FrameKind::Title, "御結婚御祝"}, {FrameKind::Name, "山田太郎"}}},
      {"six-character title", {{FrameKind::Title, "御新築御祝い"}, {FrameKind::Name, "山田太郎"}}},
      {"name at full height", {{FrameKind::Name, "勘解由小路左衛門太郎"}}},
      {"both side frames of both sections",
       {{FrameKind::TitleLeft, "令和八年十二月吉日"},
        {FrameKind::TitleRight, "祝\r\n御開店"},
        {FrameKind::NameLeft, "一同"},
        {FrameKind::NameRight, "東京都千代田区"},
        {FrameKind::Name, "山田太郎"}}},
  };
  return sheets;
}

struct Extent {
  int first = -1;  // pixels, the last one included
  int last = -1;
  bool empty() const { return first < 0; }
  void add(int at) {
    first = empty() ? at : std::min(first, at);
    last = std::max(last, at);
  }
};

QString Percent(Extent extent, int size) {
  return extent.empty() ? QStringLiteral("none")
                        : QStringLiteral("%1–%2 %")
                              .arg(100.0 * extent.first / size, 0, 'f', 1)
                              .arg(100.0 * (extent.last + 1) / size, 0, 'f', 1);
}

}  // namespace

class FactoryBackgroundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void knotAndNoshiLieWhereNoTextCanReach_data();
  void knotAndNoshiLieWhereNoTextCanReach();
  void textOfTypicalSheetsClearsTheKnot_data();
  void textOfTypicalSheetsClearsTheKnot();

 private:
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  TThBackGroundImageList m_backgrounds;
  // Each background as a document holds it, fitted to the paper, and its ink on the sheet: made once.
  std::vector<TThPicture> m_fitted;
  std::vector<BackgroundInk> m_inks;
  // From the automatic placement with the default layout, as fractions of the sheet's height and width.
  double m_bandTop = 0;     // the lowest bottom of the upper section's frames
  double m_bandBottom = 0;  // the highest top of the lower section's frames
  double m_noshiFrom = 0;   // the right edge of the upper right frame at its widest
};

void FactoryBackgroundTest::initTestCase() {
  QVERIFY(m_backgrounds.LoadFromFolder(LocalPath(KELVANE_FACTORY_DIR "/bg/")));
  QCOMPARE(m_backgrounds.Count(), FactoryBackgrounds);

  // Every frame as large as the layout lets it grow towards the middle: a title too long for its
  // font, which takes 40 % of the height, and post text, which starts the lower section at 55 %.
  std::unique_ptr<TThNoshiManager> document = FactoryDocument();
  QVERIFY(document != nullptr);
  QCOMPARE(document->PaperConfig.PaperHeight, 210.0);
  document->Layout.ResetDefaults();
  Frame(*document, FrameKind::Title).Content = Sjis("御結婚御祝御礼申上");
  for (std::uint8_t kind = FrameKind::TitleLeft; kind <= FrameKind::Post; ++kind)
    Frame(*document, kind).Content = Sjis("山田");
  SizeFrames(*document, m_metrics, true);
  PlaceFrames(*document, true);
  const double height = document->PaperConfig.PaperHeight;
  for (std::uint8_t kind : {FrameKind::Title, FrameKind::TitleLeft, FrameKind::TitleRight}) {
    const TThStringFrame& frame = Frame(*document, kind);
    m_bandTop = std::max(m_bandTop, (frame.Top + frame.Height) / height);
  }
  m_bandBottom = 1;
  for (std::uint8_t kind : {FrameKind::Name, FrameKind::NameLeft, FrameKind::NameRight, FrameKind::Post})
    m_bandBottom = std::min(m_bandBottom, Frame(*document, kind).Top / height);

  // The widest upper right frame the のし must stay clear of: a one-column title at the largest
  // size, and a right frame of three columns at the size a new frame has, as far from the title as
  // the layout dialog lets it go.
  document->Layout.HorizontalSpacePercentage = LargestHorizontalSpace;
  TThStringFrame& title = Frame(*document, FrameKind::Title);
  title.Content = Sjis("寿");
  title.FontSize = LargestFontSize;
  TThStringFrame& right = Frame(*document, FrameKind::TitleRight);
  const TThStringFrame fresh(FrameKind::TitleRight);
  right.Content = Sjis("一\r\n二\r\n三");
  right.FontSize = fresh.FontSize;
  right.LineSpace = fresh.LineSpace;
  SizeFrames(*document, m_metrics, true);
  PlaceFrames(*document, true);
  m_noshiFrom = (right.Left + right.Width) / document->PaperConfig.PaperWidth;
  qInfo("free band %.1f–%.1f %% of the height; the のし right of %.1f %% of the width", 100 * m_bandTop,
        100 * m_bandBottom, 100 * m_noshiFrom);
  QVERIFY(m_bandTop < m_bandBottom);

  for (int number = 0; number < FactoryBackgrounds; ++number) {
    document->SetBackground(*m_backgrounds.Items(number));
    const std::shared_ptr<const RasterImage> image = document->Picture.Image();
    QVERIFY(image != nullptr);
    m_fitted.push_back(document->Picture);
    m_inks.emplace_back(*image, SheetRect{0, 0, static_cast<int>(MmToSheetUnits(document->PaperConfig.PaperWidth)),
                                          static_cast<int>(MmToSheetUnits(document->PaperConfig.PaperHeight))});
  }
}

void FactoryBackgroundTest::knotAndNoshiLieWhereNoTextCanReach_data() {
  QTest::addColumn<int>("number");
  for (int number = 0; number < FactoryBackgrounds; ++number) QTest::addRow("%d.png", number) << number;
}

void FactoryBackgroundTest::knotAndNoshiLieWhereNoTextCanReach() {
  QFETCH(int, number);
  std::string encoded;
  Utf8Text reason;
  RasterImage picture;
  QVERIFY(ReadWholeFile(LocalPath(KELVANE_FACTORY_DIR "/bg/" + std::to_string(number) + ".png"), encoded, reason,
                        MaxPictureFileBytes));
  QVERIFY(DecodePng(encoded, picture));
  QCOMPARE(picture.Width, 1754);
  QCOMPARE(picture.Height, 1240);
  const int width = picture.Width;
  const int height = picture.Height;
  // One unit per pixel: the picture's own ink.
  const BackgroundInk ink(picture, {0, 0, width, height});
  // The band in whole rows: a row partly above it counts as above it.
  const int bandTop = static_cast<int>(std::floor(m_bandTop * height));
  const int bandBottom = static_cast<int>(std::ceil(m_bandBottom * height));
  const int noshiFrom = static_cast<int>(std::ceil(m_noshiFrom * width));

  Extent knot;
  Extent noshiRows;
  Extent noshiColumns;
  for (int y = 0; y < height; ++y) {
    if (ink.Touches({0, y, noshiFrom, y + 1})) knot.add(y);
    for (int x = noshiFrom; y < bandTop && x < width; ++x) {
      if (ink.Touches({x, y, x + 1, y + 1})) {
        noshiRows.add(y);
        noshiColumns.add(x);
      }
    }
  }
  qInfo("%d.png: knot %s of the height; のし %s of the height, %s of the width", number,
        qPrintable(Percent(knot, height)), qPrintable(Percent(noshiRows, height)),
        qPrintable(Percent(noshiColumns, width)));

  QVERIFY2(ink.InkIn({0, 0, noshiFrom, bandTop}) == 0,
           "ink above the free band, where the title and its side frames are");
  QVERIFY2(ink.InkIn({0, bandBottom, width, height}) == 0,
           "ink below the free band, where the name and its side frames are");
  // The cords run across the whole sheet, so a design without them has lost its knot.
  const bool cordsAtBothEdges =
      ink.Touches({0, bandTop, 1, bandBottom}) && ink.Touches({width - 1, bandTop, width, bandBottom});
  QCOMPARE(cordsAtBothEdges, number != NoKnot);
}

void FactoryBackgroundTest::textOfTypicalSheetsClearsTheKnot_data() {
  QTest::addColumn<int>("sheet");
  QTest::addColumn<int>("number");
  for (int sheet = 0; sheet < static_cast<int>(Sheets().size()); ++sheet) {
    for (int number = 0; number < FactoryBackgrounds; ++number)
      QTest::addRow("%s on %d.png", Sheets()[sheet].name, number) << sheet << number;
  }
}

// Each sheet as the factory document sizes its fonts, placed automatically and drawn by the renderer.
void FactoryBackgroundTest::textOfTypicalSheetsClearsTheKnot() {
  QFETCH(int, sheet);
  QFETCH(int, number);
  std::unique_ptr<TThNoshiManager> document = FactoryDocument();
  QVERIFY(document != nullptr);
  for (const auto& [kind, content] : Sheets()[sheet].contents) Frame(*document, kind).Content = Sjis(content);
  document->Picture = m_fitted[number];
  document->BackGroundImageNo = number;
  Metafile rendered;
  const TThBasicConfig basicConfig(Cp932Text("/tmp/"));
  RenderSheet(*document, rendered, m_metrics, true, basicConfig, TThPrintConfig(), RenderMode::Preview);
  const StretchPictureCommand* background = SheetBackground(rendered);
  QVERIFY(background != nullptr);
  QVERIFY(background->Rect == m_inks[number].Target());
  int characters = 0;
  for (const MetafileCommand& command : rendered.Commands())
    characters += std::holds_alternative<VerticalCharCommand>(command);
  QVERIFY(characters > 0);

  const std::vector<SheetRect> onInk = FramesOnInk(rendered, m_inks[number]);
  for (const SheetRect& box : onInk)
    qWarning("text on the picture in the frame at %d, %d (sheet units)", box.Left, box.Top);
  QVERIFY(onInk.empty());
}

QTEST_MAIN(FactoryBackgroundTest)
#include "FactoryBackgroundTest.moc"
