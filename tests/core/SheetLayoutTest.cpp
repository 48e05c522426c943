// Sizing the frames to their texts and placing them from the layout percentages (A4 landscape).
#include "render/SheetLayout.h"

#include "common/UnitConversion.h"
#include "model/TThNoshiManager.h"

#include "FixedTextMetrics.h"
#include "SjisLiteral.h"

#include <gtest/gtest.h>

namespace {

class SheetLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    document.PaperConfig.PaperName = Cp932Text("A4");
    document.PaperConfig.PaperWidth = 297;
    document.PaperConfig.PaperHeight = 210;
    EnsureAllFrameKinds(document);
    frame(FrameKind::Title).Content = Sjis("御祝");
    frame(FrameKind::Name).Content = Sjis("山田太郎");
  }
  TThStringFrame& frame(std::uint8_t kind) { return *document.StringFrames.FindByKind(kind); }
  void layOut(bool adjust = false) {
    SizeFrames(document, metrics, false);
    PlaceFrames(document, adjust);
  }
  // Heights come from whole sheet units, so a percentage of the sheet is met to 1/100 inch.
  static constexpr double Unit = 0.254;

  TThNoshiManager document;
  FixedTextMetrics metrics;
};

}  // namespace

TEST_F(SheetLayoutTest, EnsureAllFrameKindsAddsOnlyWhatIsMissing) {
  TThNoshiManager damaged;
  damaged.StringFrames.Add(std::make_unique<TThStringFrame>(FrameKind::Name));
  damaged.StringFrames.Items(0)->Content = Sjis("山田");
  EnsureAllFrameKinds(damaged);
  EXPECT_EQ(damaged.StringFrames.Count(), 7);
  EXPECT_EQ(damaged.StringFrames.FindByKind(FrameKind::Name)->Content, Sjis("山田"));
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
    EXPECT_NE(damaged.StringFrames.FindByKind(kind), nullptr) << int(kind);
}

TEST_F(SheetLayoutTest, DefaultsWithoutPostText) {
  layOut();
  EXPECT_NEAR(frame(FrameKind::Title).Height, 63, Unit);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Title).Top, 21);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Title).Width, 9.398);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Title).Left, 148.5 - 9.398 / 2);
  EXPECT_NEAR(frame(FrameKind::Name).Height, 63, Unit);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Name).Top, 126);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Post).Top, 105);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Post).Height, 6.858);  // one character at 20 points
  for (const std::uint8_t kind : {FrameKind::TitleLeft, FrameKind::TitleRight}) {
    EXPECT_DOUBLE_EQ(frame(kind).Height, 84) << int(kind);
    EXPECT_DOUBLE_EQ(frame(kind).Top, 10.5) << int(kind);
  }
  for (const std::uint8_t kind : {FrameKind::NameLeft, FrameKind::NameRight}) EXPECT_DOUBLE_EQ(frame(kind).Top, 115.5);
  // Side frames stand g = 11.88 mm beside the centre frame.
  const TThStringFrame& title = frame(FrameKind::Title);
  EXPECT_DOUBLE_EQ(frame(FrameKind::TitleRight).Left, title.Left + title.Width + 11.88);
  EXPECT_DOUBLE_EQ(frame(FrameKind::TitleLeft).Left, title.Left - frame(FrameKind::TitleLeft).Width - 11.88);
}

TEST_F(SheetLayoutTest, PostTextSplitsTheLowerSection) {
  frame(FrameKind::Post).Content = Sjis("代表取締役");
  layOut();
  EXPECT_DOUBLE_EQ(frame(FrameKind::Post).Top, 115.5);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Post).Height, 29.4);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Name).Top, 147);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Name).Height, 52.5);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Name).Top + frame(FrameKind::Name).Height, 199.5);  // 95 % of the sheet
}

TEST_F(SheetLayoutTest, LongTitleGrowsToFortyPercentAndMovesUp) {
  frame(FrameKind::Title).Content = Sjis("御結婚御祝御結婚御祝御結婚");  // 351 units: more than 40 % (331)
  layOut();
  const TThStringFrame& title = frame(FrameKind::Title);
  EXPECT_EQ(MmToPixel(100, title.Height), MmToPixel(100, 84));  // 40 %
  EXPECT_DOUBLE_EQ(title.Top + title.Height, 94.5);             // its bottom on the 45 % limit
}

TEST_F(SheetLayoutTest, FitFrameHeightTakesTheFirstPercentageAboveTheNeed) {
  TThStringFrame& title = frame(FrameKind::Title);
  title.Content = Sjis("一二三四五六七八\r\n短い");  // the widest line: 8 × 27 = 216 units
  EXPECT_EQ(FitFrameHeight(document, title, 30, metrics, false), MmToPixel(100, Percentage(30, 210)));  // 248 > 216
  title.Content = Sjis("一二三四五六七八九十");  // 270 units: 30 % is 248, 33 % is 273
  EXPECT_EQ(FitFrameHeight(document, title, 30, metrics, false), MmToPixel(100, Percentage(33, 210)));
  EXPECT_EQ(FitFrameHeight(document, title, 45, metrics, false), MmToPixel(100, Percentage(45, 210)));  // above 40
  title.Content.clear();
  EXPECT_EQ(FitFrameHeight(document, title, 14, metrics, false), MmToPixel(100, Percentage(14, 210)));
}

TEST_F(SheetLayoutTest, FitFrameHeightMeasuresTheTextAsDrawn) {
  // 30 % is 248 units and 27 units a character; the frame grows only for what is drawn.
  const struct {
    const char* content;
    bool convert;
    int percentage;
  } cases[] = {
      {"ガーデンショップ", false, 30},        // 8 characters: 216 units
      {"ｶﾞｰﾃﾞﾝｼｮｯﾌﾟ", true, 30},              // 11 half-width characters drawn as the same 8
      {"ｶﾞｰﾃﾞﾝｼｮｯﾌﾟ", false, 36},             // drawn as they are, one cell each: 297 units
      {"\\株式会社山田花子一二", false, 30},  // 10 characters at 16 points (21 units): 210 units
      {"￥株式会社山田花子一二", false, 30},  // the mark as full-width input gives it
      {"株式会社山田花子一二", false, 33},    // the same at full size: 270 units
      {"山田\r\nabcdefghij", false, 33},      // the tallest column, each letter in a cell of its own
  };
  for (const auto& c : cases) {
    TThStringFrame& name = frame(FrameKind::Name);
    name.Content = Sjis(c.content);
    EXPECT_EQ(FitFrameHeight(document, name, 30, metrics, c.convert), MmToPixel(100, Percentage(c.percentage, 210)))
        << c.content << (c.convert ? " converted" : "");
  }
}

TEST_F(SheetLayoutTest, HandMovedFramesStayUnlessAdjusted) {
  layOut();
  TThStringFrame& name = frame(FrameKind::Name);
  name.Left = 30;
  name.Top = 40;
  name.PositionFixed = true;
  name.Content = Sjis("山田太郎\r\n花子");
  layOut();
  EXPECT_DOUBLE_EQ(name.Left, 30);
  EXPECT_DOUBLE_EQ(name.Top, 40);
  EXPECT_DOUBLE_EQ(name.Width, 16.256);  // the size still follows the text: 27 × 2 + 10 units
  // The side frames still stand against the computed place of the Name.
  EXPECT_DOUBLE_EQ(frame(FrameKind::NameRight).Left, 148.5 - name.Width / 2 + name.Width + 11.88);
  layOut(true);
  EXPECT_FALSE(name.PositionFixed);
  EXPECT_DOUBLE_EQ(name.Top, 126);
}

TEST_F(SheetLayoutTest, FivePercentMarginsUseTheSectionEdges) {
  document.Layout.UpDownMarginPercentage = 5;
  document.Layout.CenterMarginPercentage = 5;
  layOut();
  EXPECT_DOUBLE_EQ(frame(FrameKind::Title).Top, 10.5);
  EXPECT_DOUBLE_EQ(frame(FrameKind::Name).Top, 115.5);
}
