// Measuring and drawing vertical text in a frame, with fixed metrics (cw = th = 27 at 20 points).
#include "render/VerticalText.h"

#include "FixedTextMetrics.h"
#include "SjisLiteral.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A drawn character as the test reads it: its text in UTF-8, cell corner and font height.
struct DrawnChar {
  std::string Text;
  int X = 0;
  int Y = 0;
  int Height = 0;
  bool operator==(const DrawnChar&) const = default;
};

void PrintTo(const DrawnChar& c, std::ostream* os) { *os << c.Text << "@(" << c.X << "," << c.Y << ")h" << c.Height; }

std::vector<DrawnChar> DrawnChars(const Metafile& metafile) {
  std::vector<DrawnChar> chars;
  for (const MetafileCommand& command : metafile.Commands())
    if (const auto* drawn = std::get_if<VerticalCharCommand>(&command))
      chars.push_back({Utf8(drawn->Char), drawn->X, drawn->Y, drawn->Font.Height});
  return chars;
}

// Left 10 mm (39 units), Top 20 mm (79 units), 60 mm high: the leftmost column's reference is 71.
TThStringFrame MakeFrame(const char* utf8Content, std::uint8_t layout = FontLayout::Top) {
  TThStringFrame frame(FrameKind::Name);
  frame.Left = 10;
  frame.Top = 20;
  frame.Width = 30;
  frame.Height = 60;
  frame.FontLayout = layout;
  frame.Content = Sjis(utf8Content);
  return frame;
}

class VerticalTextTest : public testing::Test {
 protected:
  std::vector<DrawnChar> draw(const TThStringFrame& frame, bool toFullWidth = false) {
    DrawFrameText(frame, metrics, sheet, toFullWidth);
    return DrawnChars(sheet);
  }
  FixedTextMetrics metrics;
  Metafile sheet;
};

}  // namespace

TEST(CreateVerticalFont, DescribesTheFramesFont) {
  TThStringFrame frame(FrameKind::Title);
  frame.FontColor = 0x00112233;
  FontDescription font = CreateVerticalFont(frame);
  EXPECT_EQ(font.Face, Sjis("@ＭＳ 明朝"));
  EXPECT_EQ(font.Height, 27);
  EXPECT_EQ(font.Weight, 400);
  EXPECT_EQ(font.Escapement, 2700);
  EXPECT_EQ(font.Color, 0x00112233u);

  frame.FontBold = true;
  EXPECT_EQ(CreateVerticalFont(frame).Weight, 700);
  EXPECT_EQ(CreateVerticalFont(frame, 8).Height, 11);
  EXPECT_EQ(CreateVerticalFont(frame, 0).Height, 1);  // size 0 is taken as 1
  EXPECT_EQ(CreateVerticalFont(frame, 100).Height, 133);
}

TEST(VerticalTextMeasures, WorkedFigures) {
  FixedTextMetrics metrics;
  TThStringFrame frame = MakeFrame("");
  EXPECT_EQ(FrameWidth(frame, metrics), 37);  // an empty frame measures as one column
  frame.Content = Sjis("御祝");
  EXPECT_EQ(FrameWidth(frame, metrics), 37);
  EXPECT_DOUBLE_EQ(FrameWidthMm(frame, metrics), 9.398);

  frame.LineSpace = 10;
  frame.Content = Sjis("一\r\n二\r\n三");
  EXPECT_EQ(ColumnGap(frame, metrics), 3);
  EXPECT_EQ(FrameWidth(frame, metrics), 97);
  EXPECT_DOUBLE_EQ(FrameWidthMm(frame, metrics), 24.638);

  frame.Content = Sjis("一\r\n\\二\r\n三");
  EXPECT_EQ(FrameWidth(frame, metrics), 127);  // the small line reserves a fourth column

  const FontDescription font = CreateVerticalFont(frame);
  EXPECT_EQ(ColumnHeight(metrics, font, Sjis("御祝").view()), 54);
  EXPECT_DOUBLE_EQ(ColumnHeightMm(metrics, font, Sjis("御祝").view()), 13.716);
  EXPECT_EQ(ColumnHeight(metrics, font, ""), 0);
}

TEST(VerticalTextMarks, RecogniseBothWidths) {
  const struct {
    const char* content;
    bool smallLine;
    bool merge;
  } cases[] = {
      {"\\株式会社", true, false}, {"＼株式会社", true, false},
      {"￥株式会社", true, false}, {"株式\r\n\\会社", true, false},
      {"株\\式", false, false},    {"寿#", false, true},
      {"寿＃", false, true},       {"表示", false, false},  // 表 ends in byte 0x5C: not a mark
      {"", false, false},
  };
  for (const auto& c : cases) {
    const TThStringFrame frame = MakeFrame(c.content);
    EXPECT_EQ(HasSmallLine(frame), c.smallLine) << c.content;
    EXPECT_EQ(HasMergeMark(frame), c.merge) << c.content;
  }
}

TEST_F(VerticalTextTest, FontLayoutPlacesTheColumn) {
  const struct {
    std::uint8_t layout;
    int y;
  } cases[] = {
      {FontLayout::Top, 79},      // the cell's top at the frame's top
      {FontLayout::Center, 184},  // MmToPixel(50) = 197, minus 27 div 2
      {FontLayout::Bottom, 288},  // MmToPixel(80) = 315, minus 27
      {FontLayout::Equal, 79},    // one character: no gap to compute
  };
  for (const auto& c : cases) {
    Metafile metafile;
    DrawFrameText(MakeFrame("寿", c.layout), metrics, metafile, false);
    EXPECT_EQ(DrawnChars(metafile), (std::vector<DrawnChar>{{"寿", 71, c.y, 27}})) << int(c.layout);
  }
}

TEST_F(VerticalTextTest, EqualSpacingEndsAtTheFramesBottom) {
  // MmToPixel(60) = 236; the gap is (236 - 4 * 27) div 3 = 42.
  EXPECT_EQ(
      draw(MakeFrame("山田太郎", FontLayout::Equal)),
      (std::vector<DrawnChar>{{"山", 71, 79, 27}, {"田", 71, 148, 27}, {"太", 71, 217, 27}, {"郎", 71, 286, 27}}));
}

TEST_F(VerticalTextTest, FirstLineIsTheRightmostColumn) {
  TThStringFrame frame = MakeFrame("山田太郎\r\n花子");
  frame.LineSpace = 10;  // gap 3
  EXPECT_EQ(draw(frame), (std::vector<DrawnChar>{{"花", 71, 79, 27},
                                                 {"子", 71, 106, 27},
                                                 {"山", 101, 79, 27},
                                                 {"田", 101, 106, 27},
                                                 {"太", 101, 133, 27},
                                                 {"郎", 101, 160, 27}}));
}

TEST_F(VerticalTextTest, EachColumnIsMarkedWithItsLine) {
  // The reserved empty column is the line after the last; "#" and empty lines are columns too.
  TThStringFrame frame = MakeFrame("\\寿\r\n\r\n山#");
  frame.MergeString = Sjis("株式");
  draw(frame);
  std::vector<std::string> marks;  // the line of each mark, then "c" per character and "m" per picture
  for (const MetafileCommand& command : sheet.Commands()) {
    if (const auto* column = std::get_if<TextColumnCommand>(&command)) marks.push_back(std::to_string(column->Line));
    if (std::holds_alternative<VerticalCharCommand>(command)) marks.emplace_back("c");
    if (std::holds_alternative<StretchMetafileCommand>(command)) marks.emplace_back("m");
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"3", "c", "2", "c", "m", "1", "0", "c"}));
}

TEST_F(VerticalTextTest, LineSpaceMinus100OverlapsAllColumns) {
  TThStringFrame frame = MakeFrame("一\r\n二\r\n三");
  frame.LineSpace = -100;
  for (const DrawnChar& c : draw(frame)) EXPECT_EQ(c.X, 71) << c.Text;
}

TEST_F(VerticalTextTest, SmallLineIsDrawnAt80PercentCentredWithAnEmptyColumnLeft) {
  // Columns from the left: the reserved empty one (71), 山田 (98), 株式会社 (125) at 16 points
  // (21 units), centred: 125 - round(27/2 - 21/2) = 122.
  EXPECT_EQ(draw(MakeFrame("\\株式会社\r\n山田")), (std::vector<DrawnChar>{{" ", 71, 79, 27},
                                                                           {"山", 98, 79, 27},
                                                                           {"田", 98, 106, 27},
                                                                           {"株", 122, 79, 21},
                                                                           {"式", 122, 100, 21},
                                                                           {"会", 122, 121, 21},
                                                                           {"社", 122, 142, 21}}));
}

TEST_F(VerticalTextTest, SmallLineFitsAsDrawnWithoutItsMark) {
  // Eight characters at 16 points (21 units) need 168 units, 42.672 mm; counted with the mark at
  // full size they would need 9 × 27 = 243 units and shrink.
  TThStringFrame frame = MakeFrame("￥株式会社花子山田");
  frame.Height = 43;
  const std::vector<DrawnChar> chars = draw(frame);
  ASSERT_EQ(chars.size(), 9u);  // the reserved empty column's space and the eight characters
  EXPECT_EQ(chars[1].Text, "株");
  EXPECT_EQ(chars[1].Height, 21);
}

TEST_F(VerticalTextTest, LongColumnShrinksUntilItFits) {
  // 12 × 27 units = 82.296 mm > 60 mm: 14 points (19 units) is the largest size with 12 × th ≤ 60 mm.
  const std::vector<DrawnChar> chars = draw(MakeFrame("一二三四五六七八九十一二"));
  ASSERT_EQ(chars.size(), 12u);
  EXPECT_EQ(chars.front().Height, 19);
  EXPECT_EQ(chars.front().X, 71 - 4);  // round(27/2 - 19/2) = 4: centred on the column
  EXPECT_EQ(chars.back().Y, 79 + 11 * 19);
}

TEST_F(VerticalTextTest, ColumnExactlyAsHighAsTheFrameKeepsItsSize) {
  TThStringFrame frame = MakeFrame("御祝");
  frame.Height = 13.716;  // exactly 54 units
  EXPECT_EQ(draw(frame).front().Height, 27);
  frame.Height = 13.7;
  EXPECT_LT(draw(frame).back().Height, 27);
}

TEST_F(VerticalTextTest, EachLineIsFittedOnItsOwn) {
  const std::vector<DrawnChar> chars = draw(MakeFrame("一二三四五六七八九十一二\r\n寿"));
  ASSERT_EQ(chars.size(), 13u);
  EXPECT_EQ(chars[0], (DrawnChar{"寿", 71, 79, 27}));      // the short, left column at full size
  EXPECT_EQ(chars[1], (DrawnChar{"一", 98 - 4, 79, 19}));  // the long, right column shrunk, centred
}

TEST_F(VerticalTextTest, ShrinkingStopsAtOnePoint) {
  TThStringFrame frame = MakeFrame("一二三");
  frame.Height = 0.1;
  const std::vector<DrawnChar> chars = draw(frame);
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars.front().Height, 1);
}

TEST_F(VerticalTextTest, MergeMarkDrawsTheMergePictureInItsCell) {
  TThStringFrame frame = MakeFrame("寿#");
  frame.MergeString = Sjis("株式\r\n会社");
  draw(frame);
  ASSERT_EQ(sheet.Commands().size(), 3u);  // the column's mark, the character, the picture
  EXPECT_EQ(DrawnChars(sheet), (std::vector<DrawnChar>{{"寿", 71, 79, 27}}));
  const auto& stretch = std::get<StretchMetafileCommand>(sheet.Commands()[2]);
  EXPECT_EQ(stretch.Rect, (SheetRect{44, 106, 71, 133}));

  const Metafile& picture = *stretch.Picture;
  EXPECT_EQ(picture.Width(), 54);
  EXPECT_EQ(picture.Height(), 54);
  ASSERT_EQ(picture.Commands().size(), 2u);
  const auto& firstLine = std::get<HorizontalTextCommand>(picture.Commands()[0]);
  const auto& secondLine = std::get<HorizontalTextCommand>(picture.Commands()[1]);
  EXPECT_EQ(Utf8(firstLine.Text), "株式");
  EXPECT_EQ(firstLine.Y, 0);
  EXPECT_EQ(Utf8(secondLine.Text), "会社");
  EXPECT_EQ(secondLine.Y, 27);
  EXPECT_EQ(firstLine.Font.Face, Sjis("ＭＳ 明朝"));  // horizontal: the face without "@"
  EXPECT_EQ(firstLine.Font.Escapement, 0);
}

TEST_F(VerticalTextTest, EmptyMergeStringLeavesTheCellBlank) {
  TThStringFrame frame = MakeFrame("寿＃");
  frame.MergeString = Sjis("\r\n");
  draw(frame);
  ASSERT_EQ(sheet.Commands().size(), 3u);
  EXPECT_TRUE(std::get<StretchMetafileCommand>(sheet.Commands()[2]).Picture->IsEmpty());
}

TEST_F(VerticalTextTest, FullWidthConversionDrawsEachCharacterInItsCell) {
  EXPECT_EQ(draw(MakeFrame("ABC"), true),
            (std::vector<DrawnChar>{{"Ａ", 71, 79, 27}, {"Ｂ", 71, 106, 27}, {"Ｃ", 71, 133, 27}}));
  Metafile plain;
  DrawFrameText(MakeFrame("ABC"), metrics, plain, false);
  EXPECT_EQ(DrawnChars(plain), (std::vector<DrawnChar>{{"A", 71, 79, 27}, {"B", 71, 106, 27}, {"C", 71, 133, 27}}));
}

TEST_F(VerticalTextTest, EmptyContentDrawsNothing) {
  draw(MakeFrame(""));
  EXPECT_TRUE(sheet.IsEmpty());
}

TEST_F(VerticalTextTest, BadBytesAreCharactersOfTheirOwn) {
  TThStringFrame frame = MakeFrame("");
  frame.Content = Cp932Text("\x81\x20\xFF\x82");
  const std::vector<DrawnChar> chars = draw(frame);
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[3].Y, 79 + 3 * 27);
}

TEST_F(VerticalTextTest, DamagedValuesNeitherHangNorOverflow) {
  TThStringFrame frame = MakeFrame("一\r\n二");
  frame.FontSize = std::numeric_limits<std::int32_t>::max();
  frame.LineSpace = std::numeric_limits<std::int32_t>::max();
  frame.FontLayout = 200;
  frame.Height = 1;
  const std::vector<DrawnChar> chars = draw(frame);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].Y, 79);  // an unknown layout places like top
  EXPECT_GT(FrameWidth(frame, metrics), 0);
}
