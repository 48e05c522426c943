// The document's preview geometry and its background picture: fitting, hit testing, widening.
#include "common/UnitConversion.h"
#include "model/PngCodec.h"
#include "model/TThBackGroundImage.h"
#include "model/TThNoshiManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

void SetPaper(TThNoshiManager& document, double width, double height) {
  document.PaperConfig.PaperWidth = width;
  document.PaperConfig.PaperHeight = height;
}

// A picture whose every column differs from every other (red and green) and every row from its
// neighbours (blue), so that a pixel tells where it came from.
RasterImage Pattern(int width, int height) {
  RasterImage image;
  image.Width = width;
  image.Height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.Pixels.insert(image.Pixels.end(),
                          {std::uint8_t(x & 0xFF), std::uint8_t(x >> 8), std::uint8_t(y & 0xFF), 255});
  return image;
}

// The RGBA values of column x, from top to bottom.
std::vector<std::uint8_t> Column(const RasterImage& image, int x) {
  std::vector<std::uint8_t> column;
  for (int y = 0; y < image.Height; ++y) {
    const auto pixel = image.Pixels.begin() + (static_cast<std::ptrdiff_t>(y) * image.Width + x) * 4;
    column.insert(column.end(), pixel, pixel + 4);
  }
  return column;
}

// A document on the paper holding the pattern as its PNG background.
void WithPattern(TThNoshiManager& document, int width, int height, double paperWidth, double paperHeight) {
  SetPaper(document, paperWidth, paperHeight);
  ASSERT_TRUE(document.Picture.AssignImage(Pattern(width, height)));
}

}  // namespace

TEST(PreviewFit, FitsTheSheetAndGivesItsScale) {
  struct Case {
    double paperWidth, paperHeight;  // mm
    int boxWidth, boxHeight;         // pixels
    std::int64_t imageWidth, imageHeight;
    double pixelsPerInch;
    std::int64_t left, top;  // the centred sheet's corner
  };
  const Case cases[] = {
      {297, 210, 800, 600, 800, 566, 68.4175, 0, 17},     // 210 × 800 / 297 = 565.66 rounds up
      {210, 297, 800, 600, 424, 600, 51.3131, 188, 0},    // portrait: the height fills the box and sets the scale
      {100, 99.8, 100, 100, 100, 100, 25.4509, 0, 0},     // rounded to a square: not wider, so by the paper's height
      {297, 210, 801, 604, 801, 566, 68.5030, 0, 19},     // 38 / 2 = 19
      {297, 210, 801, 567, 801, 566, 68.5030, 0, 0},      // half a pixel goes to the even neighbour 0
      {297, 210, 801, 569, 801, 566, 68.5030, 0, 2},      // 1.5 goes to 2
      {0, 0, 800, 600, 0, 0, 0, 0, 0},                    // a damaged document's paper
      {297, 210, 0, 0, 0, 0, 0, 0, 0},                    // a box not laid out yet
  };
  for (const Case& c : cases) {
    TThNoshiManager document;
    SetPaper(document, c.paperWidth, c.paperHeight);
    const PreviewFitResult fit = document.PreviewFit(c.boxWidth, c.boxHeight);
    const std::string what = std::to_string(c.paperWidth) + " x " + std::to_string(c.paperHeight) + " mm in " +
                             std::to_string(c.boxWidth) + " x " + std::to_string(c.boxHeight);
    EXPECT_EQ(fit.ImageWidth, c.imageWidth) << what;
    EXPECT_EQ(fit.ImageHeight, c.imageHeight) << what;
    EXPECT_NEAR(fit.PixelsPerInch, c.pixelsPerInch, 1e-4) << what;
    EXPECT_EQ(fit.Left, c.left) << what;
    EXPECT_EQ(fit.Top, c.top) << what;
  }
}

namespace {

// A4 landscape with three frames, given in pixels of the sheet as an 800 × 600 box shows it (800 ×
// 566 at 68.4175 ppi, 17 pixels down from the box's top). Each frame's far edges lie at a power of
// two times its near edges, so that they convert back to exactly the same millimetres.
class HitTestFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    SetPaper(document, 297, 210);
    addFrame(Mm(100), Mm(100), Mm(100), Mm(100));  // 0: sheet pixels 100 to 200 both ways
    addFrame(Mm(150), Mm(150), Mm(150), Mm(150));  // 1: 150 to 300, overlapping frame 0
    addFrame(0, 105, 74.25, 105);                  // 2: the lower left quarter, on the sheet's edges
  }
  static double Mm(int sheetPixels) { return PixelToMm(sheetPixels, 800 / MmToInch(297)); }
  void addFrame(double left, double top, double width, double height) {
    auto frame = std::make_unique<TThStringFrame>(FrameKind::Title);
    frame->Left = left;
    frame->Top = top;
    frame->Width = width;
    frame->Height = height;
    document.StringFrames.Add(std::move(frame));
  }
  int indexOf(const TThStringFrame* frame) const {
    for (int i = 0; i < document.StringFrames.Count(); ++i)
      if (document.StringFrames.Items(i) == frame) return i;
    return -1;
  }

  TThNoshiManager document;
};

}  // namespace

TEST_F(HitTestFrameTest, FindsTheFirstFrameStrictlyAroundThePoint) {
  struct Case {
    const char* what;
    int boxWidth, boxHeight, x, y;  // pixels
    int expected;                   // index in the list, -1 for none
  };
  const Case cases[] = {
      {"inside frame 0", 800, 600, 120, 140, 0},
      {"on frame 0's top edge: sheet row 100 is box row 117", 800, 600, 120, 117, -1},
      {"just below frame 0's top edge", 800, 600, 120, 118, 0},
      {"on frame 0's left edge: no horizontal shift", 800, 600, 100, 140, -1},
      {"just right of frame 0's left edge", 800, 600, 101, 140, 0},
      {"on frame 0's right edge", 800, 600, 200, 140, -1},
      {"on frame 0's bottom edge", 800, 600, 120, 217, -1},
      {"where frames 0 and 1 overlap, the earlier wins", 800, 600, 175, 192, 0},
      {"frame 1 beyond frame 0", 800, 600, 250, 267, 1},
      {"between the frames", 800, 600, 400, 300, -1},
      {"inside frame 2 on the sheet's last row", 800, 600, 20, 582, 2},
      {"the band below the sheet", 800, 600, 20, 590, -1},
      {"the band above the sheet", 800, 600, 20, 5, -1},
      // 849 × 600 in 1000 × 600: the sheet starts at column round(75.5) = 76.
      {"on the sheet's left edge in a wide box", 1000, 600, 76, 500, -1},
      {"just right of the sheet's left edge", 1000, 600, 77, 500, 2},
      {"the band left of the sheet", 1000, 600, 40, 500, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(indexOf(document.HitTestFrame(c.x, c.y, c.boxWidth, c.boxHeight)), c.expected) << c.what;
}

TEST_F(HitTestFrameTest, NothingToHitWithoutFramesOrSize) {
  TThNoshiManager empty;
  SetPaper(empty, 297, 210);
  EXPECT_EQ(empty.HitTestFrame(120, 140, 800, 600), nullptr) << "no frames";
  SetPaper(document, 0, 0);
  EXPECT_EQ(document.HitTestFrame(120, 140, 800, 600), nullptr) << "a paper of 0 x 0";
  SetPaper(document, 297, 210);
  EXPECT_EQ(document.HitTestFrame(0, 0, 0, 0), nullptr) << "a box of 0 x 0";
}

TEST(FitBackgroundToPaper, WidensByRepeatingTheEdgeColumns) {
  TThNoshiManager document;
  WithPattern(document, 1000, 800, 297, 210);
  const RasterImage source = *document.Picture.Image();
  document.FitBackgroundToPaper();
  ASSERT_EQ(document.Picture.Kind(), PictureKind::Png);
  RasterImage stored;
  ASSERT_TRUE(DecodePng(document.Picture.Encoded(), stored));
  ASSERT_EQ(stored.Width, 1131);  // 800 × 297 / 210 = 1131.43
  ASSERT_EQ(stored.Height, 800);
  for (int x = 0; x < 65; ++x) ASSERT_EQ(Column(stored, x), Column(source, 0)) << "left margin column " << x;
  for (int x = 65; x < 1065; ++x) ASSERT_EQ(Column(stored, x), Column(source, x - 65)) << "picture column " << x;
  for (int x = 1065; x < 1131; ++x) ASSERT_EQ(Column(stored, x), Column(source, 999)) << "right margin column " << x;
}

TEST(FitBackgroundToPaper, PlacesThePictureCentredOrCropsItEqually) {
  struct Case {
    const char* what;
    int sourceWidth, sourceHeight;             // pixels
    double paperWidth, paperHeight;            // mm
    int width;                                 // pixels
    std::vector<std::pair<int, int>> columns;  // a column of the result and the source column it shows
  };
  const Case cases[] = {
      {"odd width: x0 = 565 - 499",
       999,
       800,
       297,
       210,
       1131,
       {{0, 0}, {65, 0}, {66, 0}, {67, 1}, {1064, 998}, {1130, 998}}},
      {"wider than the paper: 185 columns cropped on the left, 184 on the right",
       1500,
       800,
       297,
       210,
       1131,
       {{0, 185}, {1, 186}, {1130, 1315}}},
      {"portrait paper: 800 × 210 / 297 = 565.66", 1000, 800, 210, 297, 566, {{0, 217}, {565, 782}}},
  };
  for (const Case& c : cases) {
    TThNoshiManager document;
    WithPattern(document, c.sourceWidth, c.sourceHeight, c.paperWidth, c.paperHeight);
    const RasterImage source = *document.Picture.Image();
    document.FitBackgroundToPaper();
    RasterImage stored;
    ASSERT_TRUE(DecodePng(document.Picture.Encoded(), stored)) << c.what;
    EXPECT_EQ(stored.Width, c.width) << c.what;
    EXPECT_EQ(stored.Height, c.sourceHeight) << c.what;
    for (const auto& [x, sourceX] : c.columns)
      EXPECT_EQ(Column(stored, x), Column(source, sourceX)) << c.what << ", " << x;
  }
}

TEST(FitBackgroundToPaper, APictureOfThePapersProportionsKeepsItsPixels) {
  TThNoshiManager document;
  WithPattern(document, 594, 420, 297, 210);
  const RasterImage source = *document.Picture.Image();
  document.FitBackgroundToPaper();
  RasterImage stored;
  ASSERT_TRUE(DecodePng(document.Picture.Encoded(), stored));
  EXPECT_EQ(stored.Width, 594);
  EXPECT_EQ(stored.Height, 420);
  EXPECT_EQ(stored.Pixels, source.Pixels);
}

TEST(FitBackgroundToPaper, LeavesWhatItCannotFitUnchanged) {
  std::string png;
  ASSERT_TRUE(EncodePng(Pattern(64, 64), png));
  const std::string cutPng = png.substr(0, png.size() - 40);  // the header reads, the pixels do not
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    PictureKind kind;
    std::string encoded;
    double paperWidth, paperHeight;  // mm
  };
  const Case cases[] = {
      {"an empty picture", PictureKind::None, "", 297, 210},
      {"a metafile", PictureKind::Metafile, "metafile records", 297, 210},
      {"a PNG whose pixels do not decode", PictureKind::Png, cutPng, 297, 210},
      {"a paper of 0 x 0", PictureKind::Png, png, 0, 0},
      {"a paper of no number", PictureKind::Png, png, nan, 210},
      {"a paper so wide the width alone is past any picture", PictureKind::Png, png, 1e12, 1},
      {"a paper so wide the picture would be 4 gigapixels", PictureKind::Png, png, 1e6, 1},
      {"a paper so narrow the picture would have no width", PictureKind::Png, png, 1e-12, 1},
  };
  for (const Case& c : cases) {
    TThNoshiManager document;
    SetPaper(document, c.paperWidth, c.paperHeight);
    if (c.kind != PictureKind::None) {
      ASSERT_TRUE(document.Picture.Assign(c.kind, c.encoded)) << c.what;
    }
    document.FitBackgroundToPaper();
    EXPECT_EQ(document.Picture.Kind(), c.kind) << c.what;
    EXPECT_EQ(document.Picture.Encoded(), c.encoded) << c.what;
  }
}

TEST(SetBackground, TakesTheNumberAndAFittedCopyOfThePicture) {
  TThBackGroundImage image;
  image.Number = 5;
  ASSERT_TRUE(image.FullImage.AssignImage(Pattern(1000, 800)));
  TThNoshiManager document;
  SetPaper(document, 297, 210);
  document.SetBackground(image);
  EXPECT_EQ(document.BackGroundImageNo, 5);
  EXPECT_EQ(document.CsvManager.BackGroundImageNo, 5);
  EXPECT_EQ(document.Picture.Kind(), PictureKind::Png);
  EXPECT_EQ(document.Picture.Width(), 1131);
  EXPECT_EQ(document.Picture.Height(), 800);
  EXPECT_EQ(image.FullImage.Width(), 1000) << "the image in the list stays as it was";
}
