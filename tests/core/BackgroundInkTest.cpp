// Finding what a background shows besides its paper, and the frames whose characters lie on it.
#include "render/BackgroundInk.h"
#include "render/FramesOnInk.h"
#include "render/SheetRenderer.h"

#include "common/UnitConversion.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"

#include "FixedTextMetrics.h"
#include "SjisLiteral.h"

#include <gtest/gtest.h>

namespace {

struct Rgba {
  std::uint8_t r, g, b, a = 255;
};

constexpr Rgba Paper{250, 246, 236};
constexpr Rgba Cord{200, 24, 40};

RasterImage Picture(int width, int height, Rgba fill) {
  RasterImage image;
  image.Width = width;
  image.Height = height;
  for (int i = 0; i < width * height; ++i) image.Pixels.insert(image.Pixels.end(), {fill.r, fill.g, fill.b, fill.a});
  return image;
}

void Paint(RasterImage& image, int left, int top, int right, int bottom, Rgba colour) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      std::uint8_t* p = &image.Pixels[static_cast<size_t>((y * image.Width + x) * 4)];
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
      p[3] = colour.a;
    }
  }
}

// A 40 × 20 sheet of grained paper with a cord across pixels x 10 to 19, y 8 to 11.
RasterImage CordPicture() {
  RasterImage image = Picture(40, 20, Paper);
  for (int x = 0; x < 40; x += 3) Paint(image, x, 0, x + 1, 20, {236, 236, 226});  // grain, 17 from paper
  Paint(image, 10, 8, 20, 12, Cord);
  return image;
}

TEST(BackgroundInkTest, PaperIsTheMedianColour) {
  const BackgroundInk ink(CordPicture(), {0, 0, 40, 20});
  EXPECT_EQ(ink.Paper(), (std::array<std::uint8_t, 3>{250, 246, 236}));
}

TEST(BackgroundInkTest, InkFollowsThePictureStretchedOntoItsTarget) {
  const RasterImage picture = CordPicture();
  const struct {
    SheetRect target;
    SheetRect query;
    std::int64_t units;
  } cases[] = {
      {{0, 0, 40, 20}, {0, 0, 40, 20}, 40},     // the cord's own pixels, the grain left out
      {{0, 0, 40, 20}, {0, 0, 40, 8}, 0},       // just above the cord
      {{0, 0, 40, 20}, {19, 11, 21, 13}, 1},    // its last pixel only
      {{0, 0, 80, 40}, {0, 0, 80, 40}, 160},    // enlarged twice
      {{0, 0, 80, 40}, {20, 16, 40, 24}, 160},  // all of it where the cord is drawn
      {{0, 0, 80, 40}, {40, 0, 80, 40}, 0},     // right of it
      {{0, 0, 20, 10}, {0, 0, 20, 10}, 10},     // reduced to half: x 5 to 9, y 4 to 5
      {{0, 0, 20, 10}, {0, 5, 20, 6}, 5},
      {{100, 50, 140, 70}, {110, 58, 120, 62}, 40},  // stretched onto a rectangle that does not start at 0
      {{100, 50, 140, 70}, {0, 0, 100, 100}, 0},     // beside the target
      {{100, 50, 140, 70}, {0, 0, 1000, 1000}, 40},  // a query larger than the target is clipped
      {{0, 0, 40, 20}, {30, 10, 10, 5}, 0},          // an inverted rectangle holds nothing
  };
  for (const auto& c : cases) {
    const BackgroundInk ink(picture, c.target);
    EXPECT_EQ(ink.InkIn(c.query), c.units) << c.target.Right << " " << c.query.Left << "," << c.query.Top;
  }
}

TEST(BackgroundInkTest, PixelsThatLeaveThePaperShowingAreNotInk) {
  const int near = BackgroundInk::PaperTolerance;  // along one channel
  const struct {
    Rgba pixel;
    bool ink;
  } cases[] = {
      {{Paper.r, Paper.g, std::uint8_t(Paper.b - near)}, false},
      {{Paper.r, Paper.g, std::uint8_t(Paper.b - near - 1)}, true},
      {{0, 0, 0, 127}, false},  // mostly transparent
      {{0, 0, 0, 128}, true},
      {{255, 255, 255}, false},  // white on warm paper: 4, 9 and 19 apart
  };
  for (const auto& c : cases) {
    RasterImage image = Picture(8, 8, Paper);
    Paint(image, 3, 3, 4, 4, c.pixel);
    const BackgroundInk ink(image, {0, 0, 8, 8});
    EXPECT_EQ(ink.Touches({0, 0, 8, 8}), c.ink) << int(c.pixel.r) << " " << int(c.pixel.b) << " " << int(c.pixel.a);
  }
}

TEST(BackgroundInkTest, NoPictureOrAnAbsurdSheetShowsNoInk) {
  EXPECT_FALSE(BackgroundInk().Touches({0, 0, 1000, 1000}));
  EXPECT_FALSE(BackgroundInk(RasterImage{}, {0, 0, 100, 100}).Touches({0, 0, 100, 100}));
  EXPECT_FALSE(BackgroundInk(CordPicture(), {0, 0, 2'000'000'000, 2'000'000'000}).Touches({0, 0, 1000, 1000}));
}

// A sheet over a picture whose knot is a red band from 46 % to 54 % of its height, as the factory
// designs keep it, with a default layout.
class FramesOnInkTest : public testing::Test {
 protected:
  void SetUp() override {
    document.StringFrames.Clear();
    document.PaperConfig.PaperWidth = 297;
    document.PaperConfig.PaperHeight = 210;
    for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
      document.StringFrames.Add(std::make_unique<TThStringFrame>(kind));
    frame(FrameKind::Title).Content = Sjis("御祝");
    frame(FrameKind::Name).Content = Sjis("山田太郎");
    frame(FrameKind::NameRight).Content = Sjis("株式会社");
    RasterImage knot = Picture(297, 210, Paper);
    Paint(knot, 0, 97, 297, 113, Cord);
    ASSERT_TRUE(document.Picture.AssignImage(knot));
    Metafile placed;
    RenderSheet(document, placed, metrics, true, basicConfig, printConfig, RenderMode::Preview);
  }
  TThStringFrame& frame(std::uint8_t kind) { return *document.StringFrames.FindByKind(kind); }
  std::vector<SheetRect> framesOnInk() {
    Metafile sheet;
    RenderSheet(document, sheet, metrics, false, basicConfig, printConfig, RenderMode::Preview);
    const StretchPictureCommand* background = SheetBackground(sheet);
    if (background == nullptr) return {};
    return FramesOnInk(sheet, BackgroundInk(*background->Image, background->Rect));
  }
  static SheetRect Box(const TThStringFrame& frame) {
    const auto units = [](double mm) { return static_cast<int>(MmToSheetUnits(mm)); };
    return {units(frame.Left), units(frame.Top), units(frame.Left) + units(frame.Width),
            units(frame.Top) + units(frame.Height)};
  }

  TThNoshiManager document;
  TThBasicConfig basicConfig{Cp932Text("/home/user/")};
  TThPrintConfig printConfig;
  FixedTextMetrics metrics;
};

TEST_F(FramesOnInkTest, OnlyFramesWhoseCharactersLieOnTheKnotAreFound) {
  const struct {
    const char* what;
    std::uint8_t kind;
    double top;  // mm; the knot lies from 96.6 to 113.4 mm
    std::uint8_t fontLayout;
    const char* content;
    bool found;
  } cases[] = {
      {"placed automatically", FrameKind::Name, -1, 3, "山田太郎", false},
      {"the name dragged onto the knot", FrameKind::Name, 100, 3, "山田太郎", true},
      {"the company dragged up to it", FrameKind::NameRight, 80, 0, "株式会社", true},
      {"its box on the knot, its one character above", FrameKind::Name, 70, 0, "寿", false},
      {"its box on the knot, its one character on it", FrameKind::Name, 70, 1, "寿", true},
      {"only spaces on the knot", FrameKind::Name, 100, 3, "　 ", false},
      {"the title's last character just above the knot", FrameKind::Title, 96.5 - 63, 3, "御祝", false},
      {"the title's last character 1 mm into it", FrameKind::Title, 98.0 - 63, 3, "御祝", true},
  };
  for (const auto& c : cases) {
    SetUp();
    TThStringFrame& moved = frame(c.kind);
    moved.Content = Sjis(c.content);
    moved.FontLayout = c.fontLayout;
    if (c.top >= 0) {
      moved.Top = c.top;
      moved.PositionFixed = true;
    }
    const std::vector<SheetRect> found = framesOnInk();
    if (c.found) {
      ASSERT_EQ(found.size(), 1u) << c.what;
      EXPECT_EQ(found[0], Box(moved)) << c.what;
    } else {
      EXPECT_TRUE(found.empty()) << c.what;
    }
  }
}

}  // namespace
