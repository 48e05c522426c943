// The factory document sets its frames as a print shop would, for the sheets users make most.
#include "common/UnitConversion.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "render/SheetRenderer.h"

#include "FixedTextMetrics.h"
#include "SjisLiteral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace {

// One drawn character: its cell's right edge and top, and its height, sheet units.
struct Cell {
  // X is the cell's right edge, so the right-to-left order of columns is a descending sort on X.
  int X = 0;
  int Y = 0;
  int Height = 0;
  // Where the next character in the same column starts when characters are set with no gap.
  int bottom() const { return Y + Height; }
};

// The columns of one frame from right to left, each from top to bottom.
using Columns = std::vector<std::vector<Cell>>;

// A named case. Frames it does not list keep the factory document's text.
struct Sheet {
  const char* name;
  std::map<std::uint8_t, const char*> texts;  // frame kind → UTF-8 text, lines separated by \r\n
};

const Sheet Sheets[] = {
    {"default", {{FrameKind::Name, "山田太郎"}}},
    {"couple", {{FrameKind::Name, "山田太郎\r\n花子"}}},
    {"three names", {{FrameKind::Name, "山田太郎\r\n佐藤花子\r\n鈴木一郎"}, {FrameKind::NameLeft, "外一同"}}},
    {"company",
     {{FrameKind::NameRight, "株式会社ケルヴァン商事"},
      {FrameKind::Post, "代表取締役"},
      {FrameKind::Name, "山田太郎"}}},
    {"six-character title", {{FrameKind::Title, "残暑お見舞い"}, {FrameKind::Name, "山田太郎"}}},
    {"one-character title", {{FrameKind::Title, "寿"}, {FrameKind::Name, "山田太郎\r\n花子"}}},
};

// Lets googletest print a failing case by its name instead of raw bytes.
void PrintTo(const Sheet& sheet, std::ostream* os) { *os << sheet.name; }

class FactorySheetTest : public testing::TestWithParam<Sheet> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(document.LoadFromFile(LocalPath(KELVANE_FACTORY_DIR "/default.dat"))) << document.LastError();
    // FindByKind's result is used without a check, so every kind a sheet lists must exist in the
    // factory document.
    for (const auto& [kind, text] : GetParam().texts) document.StringFrames.FindByKind(kind)->Content = Sjis(text);
    Metafile sheet;
    // Rendering for print with fixed text metrics gives reproducible positions. Only vertical
    // character commands are kept below, one cell per drawn character.
    RenderSheet(document, sheet, metrics, true, TThBasicConfig(Cp932Text("/")), TThPrintConfig(), RenderMode::Print);
    // Frames draw one after another in list order, and each column from its top.
    for (const MetafileCommand& command : sheet.Commands())
      if (const auto* drawn = std::get_if<VerticalCharCommand>(&command))
        cells.push_back({drawn->X, drawn->Y, drawn->Font.Height});
  }

  // The cells of the frame of kind, grouped into columns from right to left.
  Columns columnsOf(std::uint8_t kind) {
    // first is the index in cells of the current frame's first character: the sum of the drawn
    // counts of the frames before it. For example, frames drawing 2 and 4 characters put the third
    // frame's first cell at cells[6].
    std::size_t first = 0;
    for (int i = 0; i < document.StringFrames.Count(); ++i) {
      const TThStringFrame& frame = *document.StringFrames.Items(i);
      const std::size_t count = drawnCount(frame);
      if (frame.FrameKind == kind) {
        Columns columns;
        for (std::size_t k = first; k < first + count; ++k) {
          // A new column starts whenever X differs from the previous cell's X. This relies on each
          // column being drawn top to bottom before the next one.
          if (columns.empty() || columns.back().back().X != cells[k].X) columns.emplace_back();
          columns.back().push_back(cells[k]);
        }
        // After sorting by the first cell's X, descending, column 0 is the rightmost column.
        std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a[0].X > b[0].X; });
        return columns;
      }
      first += count;
    }
    return {};
  }

  // Counts UTF-8 lead bytes, skipping continuation bytes and CR and LF. "山田太郎\r\n花子" counts 5,
  // which must equal the number of cells the frame draws.
  static std::size_t drawnCount(const TThStringFrame& frame) {
    std::size_t count = 0;
    for (const char c : Utf8(frame.Content))
      if ((c & 0xC0) != 0x80 && c != '\r' && c != '\n') ++count;
    return count;
  }

  int frameTop(std::uint8_t kind) {
    // Converts the frame's top from millimetres to sheet units; the cast to int drops any
    // fraction.
    return static_cast<int>(MmToSheetUnits(document.StringFrames.FindByKind(kind)->Top));
  }
  int frameBottom(std::uint8_t kind) {
    const TThStringFrame& frame = *document.StringFrames.FindByKind(kind);
    return static_cast<int>(MmToSheetUnits(frame.Top + frame.Height));
  }

  TThNoshiManager document;
  FixedTextMetrics metrics;
  std::vector<Cell> cells;
};

}  // namespace

TEST_P(FactorySheetTest, TitleIsCompactAndBalancedInItsArea) {
  const Columns title = columnsOf(FrameKind::Title);
  ASSERT_EQ(title.size(), 1u);
  const std::vector<Cell>& column = title[0];
  // Within the title column, each gap between characters is at most one character height.
  for (std::size_t k = 1; k < column.size(); ++k) EXPECT_LE(column[k].Y - column[k - 1].bottom(), column[k].Height);
  const int above = column.front().Y - frameTop(FrameKind::Title);
  const int below = frameBottom(FrameKind::Title) - column.back().bottom();
  EXPECT_GE(above, 0);
  // The space above and the space below the title column may differ by at most one sheet unit.
  EXPECT_NEAR(above, below, 1);
}

TEST_P(FactorySheetTest, NamesAreColumnsHalfAnEmApartEndingOnOneLine) {
  const Columns names = columnsOf(FrameKind::Name);
  ASSERT_FALSE(names.empty());
  for (std::size_t k = 1; k < names.size(); ++k) {
    const int em = names[k][0].Height;
    // Neighbouring name columns sit one and a half character heights apart: with a height of 40,
    // their right edges are 60 apart.
    EXPECT_EQ(names[k - 1][0].X - names[k][0].X, em + em / 2) << "columns " << k - 1 << " and " << k;
    // A couple's given names stand beside each other: every column ends where the first does.
    EXPECT_EQ(names[k].back().bottom(), names[0].back().bottom());
  }
  for (const std::vector<Cell>& column : names)
    for (std::size_t k = 1; k < column.size(); ++k) EXPECT_EQ(column[k].Y, column[k - 1].bottom());
}

TEST_P(FactorySheetTest, SideFramesStartAtTheTopAndTheLowerLeftEndsAtTheBottom) {
  // These side frames are checked for starting at their frame's top.
  for (const std::uint8_t kind : {FrameKind::TitleLeft, FrameKind::TitleRight, FrameKind::NameRight})
    for (const std::vector<Cell>& column : columnsOf(kind)) EXPECT_EQ(column.front().Y, frameTop(kind));
  for (const std::vector<Cell>& column : columnsOf(FrameKind::NameLeft)) {
    // The lower-left frame is checked from its other end: its last character's bottom must meet
    // the frame's bottom, with characters set solid.
    EXPECT_EQ(column.back().bottom(), frameBottom(FrameKind::NameLeft));
    for (std::size_t k = 1; k < column.size(); ++k) EXPECT_EQ(column[k].Y, column[k - 1].bottom());
  }
}

TEST_P(FactorySheetTest, PostEndsJustAboveTheName) {
  const Columns post = columnsOf(FrameKind::Post);
  // Sheets with no post text draw no post cells and skip this test.
  if (post.empty()) return;
  const Columns name = columnsOf(FrameKind::Name);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(post[0].back().bottom(), frameBottom(FrameKind::Post));
  // The post's last character must end no lower than the top of the rightmost name column.
  EXPECT_LE(post[0].back().bottom(), name[0].front().Y);
}

// Test names come from the sheet names, with each character that is not a letter or digit replaced
// by an underscore, so "three names" becomes "three_names".
INSTANTIATE_TEST_SUITE_P(Sheets, FactorySheetTest, testing::ValuesIn(Sheets),
                         [](const testing::TestParamInfo<Sheet>& info) {
                           std::string name = info.param.name;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });
