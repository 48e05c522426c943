// The CSV table: loading files, column choices, rows, navigation, its document block.
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThNoshiCsvManager.h"
#include "model/TThStringFrameList.h"

#include "SjisLiteral.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Texts = std::vector<std::string>;

// The lines of the table as plain byte strings, so a whole table compares in one assertion. A
// quoted line break stays inside one line, as the loading tests expect "a\r\nb" as a single line.
Texts LinesOf(const TThNoshiCsvManager& table) {
  Texts lines;
  for (int i = 0; i < table.Lines.Count(); ++i) lines.emplace_back(table.Lines.Strings(i));
  return lines;
}

// One column of the rows: the texts of one frame kind, row by row.
Texts RowTexts(const TThNoshiCsvManager& table, std::uint8_t frameKind) {
  Texts texts;
  // A row gives an empty text for a kind whose column is unchosen or lies beyond that row's
  // fields, so every row yields an entry and the column stays as long as the table.
  for (int i = 0; i < table.Count(); ++i) texts.push_back(table.Items(i)->Text(frameKind).bytes());
  return texts;
}

// The same order in which SaveToStream writes the six columns, so a saved block's bytes and this
// array read alike.
std::array<std::int32_t, 6> Columns(const TThNoshiCsvManager& table) {
  return {table.ColumnTitle(), table.ColumnTitleLeft(), table.ColumnTitleRight(),
          table.ColumnName(),  table.ColumnNameLeft(),  table.ColumnNameRight()};
}

// Gives each file test a fresh temporary folder of its own, deleted with everything written to it
// once the test ends.
class CsvFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "csv_tests_XXXXXX";
    // mkdtemp replaces the XXXXXX in the buffer itself, which is why the pattern string is copied
    // into folder only afterwards. A fatal failure here keeps the test body from running.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  LocalPath write(const std::string& name, const std::string& bytes) {
    const LocalPath path(folder + "/" + name);
    // Binary mode writes CR LF, byte order marks and zero bytes unchanged. The temporary stream is
    // closed at the end of this statement, so the file is complete before the path is returned.
    // Writing an existing name again truncates it.
    std::ofstream(path.bytes(), std::ios::binary) << bytes;
    return path;
  }

  std::string folder;
};

}  // namespace

// -1 stands for no current line and no column chosen. Items out of range gives nullptr, and
// CurrentRow without a current line gives the table's own EmptyRow.
TEST(TThNoshiCsvManager, StartsEmptyWithNoChoices) {
  const TThNoshiCsvManager table;
  EXPECT_EQ(table.CurrentLine, -1);
  EXPECT_TRUE(table.AutoRebuild);
  EXPECT_EQ(table.Lines.Count(), 0);
  EXPECT_EQ(table.BackGroundImageNo, -1);
  EXPECT_EQ(Columns(table), (std::array<std::int32_t, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Items(0), nullptr);
  EXPECT_EQ(&table.CurrentRow(), &table.EmptyRow);
  EXPECT_EQ(table.MaxColumnCount(), 0);
}

// Four lines give four rows, the blank third line included. MaxColumnCount is the widest line's
// field count, six here, although only three fields exist in the first.
TEST(TThNoshiCsvManager, RowsFollowTheColumnChoices) {
  TThNoshiCsvManager table;
  table.Lines.SetTextStr(SjisBytes("御祝,山田,太郎\r\n御礼\r\n\r\n内祝,田中,花子,株式会社,総務部,部長"));
  table.SetColumnTitle(0);
  table.SetColumnNameLeft(2);
  table.SetColumnName(5);  // beyond the three fields of the first record
  EXPECT_EQ(RowTexts(table, FrameKind::Title), Texts({SjisBytes("御祝"), SjisBytes("御礼"), "", SjisBytes("内祝")}));
  EXPECT_EQ(RowTexts(table, FrameKind::NameLeft), Texts({SjisBytes("太郎"), "", "", SjisBytes("花子")}));
  EXPECT_EQ(RowTexts(table, FrameKind::Name), Texts({"", "", "", SjisBytes("部長")}));
  EXPECT_EQ(RowTexts(table, FrameKind::TitleLeft), Texts(4, ""));
  EXPECT_EQ(table.MaxColumnCount(), 6);
}

// With AutoRebuild off, SetColumnTitle records the column at once but the rows keep their column 0
// texts until RebuildRows. RebuildRows keeps the current line, here 1 of 2 rows.
TEST(TThNoshiCsvManager, WithoutAutoRebuildAChoiceWaitsForRebuildRows) {
  TThNoshiCsvManager table;
  table.Lines.SetTextStr("a,b\r\nc,d");
  table.SetColumnTitle(0);
  table.CurrentLine = 1;
  table.AutoRebuild = false;
  table.SetColumnTitle(1);
  EXPECT_EQ(table.ColumnTitle(), 1);
  EXPECT_EQ(RowTexts(table, FrameKind::Title), Texts({"a", "c"}));
  table.RebuildRows();
  EXPECT_EQ(RowTexts(table, FrameKind::Title), Texts({"b", "d"}));
  EXPECT_EQ(table.CurrentLine, 1);
}

// Next from the last row wraps to 0 and Prev from 0 to the last. Without rows every step gives -1,
// even from 4. A start outside the rows, up to the limits of int, still lands within 0 to 2.
TEST(TThNoshiCsvManager, NavigationWrapsAround) {
  enum Step { First, Last, Next, Prev };
  const struct {
    int rows;
    int start;
    Step step;
    int current;
  } cases[] = {
      {3, 1, First, 0},
      {3, 1, Last, 2},
      {3, 0, Next, 1},
      {3, 2, Next, 0},
      {3, 2, Prev, 1},
      {3, 0, Prev, 2},
      {1, 0, Next, 0},
      {1, 0, Prev, 0},
      {0, -1, First, -1},
      {0, -1, Last, -1},
      {0, -1, Next, -1},
      {0, 4, Prev, -1},
      // A current line set from outside (the print dialog does) stays within the rows.
      {3, 7, Next, 0},
      {3, -5, Prev, 2},
      {3, 2147483647, Next, 0},
      {3, -2147483647 - 1, Prev, 2},
  };
  for (const auto& c : cases) {
    TThNoshiCsvManager table;
    // Rows are added directly, without any Lines, so only the row count matters.
    for (int i = 0; i < c.rows; ++i) table.Add(std::make_unique<TThNoshiCsv>());
    table.CurrentLine = c.start;
    switch (c.step) {
      case First:
        table.First();
        break;
      case Last:
        table.Last();
        break;
      case Next:
        table.Next();
        break;
      case Prev:
        table.Prev();
        break;
    }
    // The step prints as its enumerator's number, 0 to 3.
    EXPECT_EQ(table.CurrentLine, c.current) << c.rows << " rows, from " << c.start << ", step " << c.step;
  }
}

// -1, 2 and 100 all lie outside the two rows. The check compares addresses, so CurrentRow returns
// EmptyRow itself.
TEST(TThNoshiCsvManager, CurrentRowGuardsItsIndex) {
  TThNoshiCsvManager table;
  table.Lines.SetTextStr("a\r\nb");
  table.SetColumnName(0);
  for (const int line : {-1, 2, 100}) {
    table.CurrentLine = line;
    EXPECT_EQ(&table.CurrentRow(), &table.EmptyRow) << line;
  }
  table.CurrentLine = 1;
  EXPECT_EQ(table.CurrentRow().Text(FrameKind::Name), Cp932Text("b"));
}

TEST(TThNoshiCsvManager, ResetEmptiesEverything) {
  TThNoshiCsvManager table;
  table.Lines.SetTextStr("a,b");
  table.SetColumnTitleRight(1);
  table.First();
  table.AutoRebuild = false;
  table.BackGroundImageNo = 3;
  // EmptyRow is dirtied here to show that Reset restores its texts to those of a default row.
  table.EmptyRow.Texts[0] = Cp932Text("x");
  table.Reset();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Lines.Count(), 0);
  EXPECT_EQ(table.CurrentLine, -1);
  EXPECT_TRUE(table.AutoRebuild);
  EXPECT_EQ(table.BackGroundImageNo, -1);
  EXPECT_EQ(Columns(table), (std::array<std::int32_t, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(table.EmptyRow.Texts, TThNoshiCsv().Texts);
}

// The Shift-JIS, marked UTF-8 and UTF-16 files end in CR LF and the plain UTF-8 file does not, yet
// all give the same two lines, so a final break adds no empty line. Column choices made before
// loading apply to the loaded rows.
TEST_F(CsvFileTest, LoadsShiftJisUtf8AndUtf16Files) {
  const Texts lines = {SjisBytes("御祝,山田　太郎,\"表 \"\"ソ\"\"\""), SjisBytes("内祝,能登,\"a\r\nb\"")};
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"Shift-JIS", SjisBytes("御祝,山田　太郎,\"表 \"\"ソ\"\"\"\r\n内祝,能登,\"a\r\nb\"\r\n")},
      {"UTF-8", "御祝,山田　太郎,\"表 \"\"ソ\"\"\"\r\n内祝,能登,\"a\r\nb\""},
      {"UTF-8 with the mark", "\xEF\xBB\xBF御祝,山田　太郎,\"表 \"\"ソ\"\"\"\r\n内祝,能登,\"a\r\nb\"\r\n"},
      {"UTF-16, tab-separated", Utf16File(u"御祝\t山田　太郎\t\"表 \"\"ソ\"\"\"\r\n内祝\t能登\t\"a\r\nb\"\r\n", false)},
  };
  for (const auto& f : files) {
    TThNoshiCsvManager table;
    table.SetColumnName(1);
    table.SetColumnNameLeft(2);
    ASSERT_TRUE(table.LoadCsvFile(write("list.csv", f.bytes))) << f.what << ": " << table.LastError();
    EXPECT_EQ(LinesOf(table), lines) << f.what;
    EXPECT_EQ(RowTexts(table, FrameKind::Name), Texts({SjisBytes("山田　太郎"), SjisBytes("能登")})) << f.what;
    EXPECT_EQ(RowTexts(table, FrameKind::NameLeft), Texts({SjisBytes("表 \"ソ\""), "a\r\nb"})) << f.what;
    EXPECT_EQ(table.CurrentLine, 0) << f.what;
    EXPECT_TRUE(table.LastError().empty()) << f.what;
  }
}

// The choices survive the load although the second file has one line. CurrentLine returns from 1
// to 0.
TEST_F(CsvFileTest, KeepsTheColumnChoicesOfThePreviousFile) {
  TThNoshiCsvManager table;
  table.SetColumnTitle(1);
  table.SetColumnNameRight(0);
  ASSERT_TRUE(table.LoadCsvFile(write("first.csv", "a,b\r\nc,d\r\n")));
  table.Last();
  ASSERT_TRUE(table.LoadCsvFile(write("second.csv", "e,f,g")));
  EXPECT_EQ(Columns(table), (std::array<std::int32_t, 6>{1, -1, -1, -1, -1, 0}));
  EXPECT_EQ(RowTexts(table, FrameKind::Title), Texts({"f"}));
  EXPECT_EQ(RowTexts(table, FrameKind::NameRight), Texts({"e"}));
  EXPECT_EQ(table.CurrentLine, 0);
}

TEST_F(CsvFileTest, AFailedLoadLeavesTheTableAsItWas) {
  const struct {
    const char* what;
    bool exists;
    std::string bytes;
    std::string error;
  } files[] = {
      {"UTF-8 with 𠮷 on its third line", true, "御祝,山田\r\n内祝,田中\r\n御礼,𠮷野\r\n",
       "3行目の「𠮷」（U+20BB7）はこのプログラムで扱えない文字です"},
      {"a missing file", false, "", "CSVファイルを読み込めません（No such file or directory）"},
  };
  for (const auto& f : files) {
    TThNoshiCsvManager table;
    table.SetColumnName(1);
    ASSERT_TRUE(table.LoadCsvFile(write("before.csv", "a,b\r\nc,d\r\n")));
    table.Next();
    // missing.csv is never written, so opening it fails.
    const LocalPath path = f.exists ? write("failing.csv", f.bytes) : LocalPath(folder + "/missing.csv");
    EXPECT_FALSE(table.LoadCsvFile(path)) << f.what;
    EXPECT_EQ(table.LastError(), Utf8Text(f.error)) << f.what;
    EXPECT_EQ(LinesOf(table), Texts({"a,b", "c,d"})) << f.what;
    EXPECT_EQ(RowTexts(table, FrameKind::Name), Texts({"b", "d"})) << f.what;
    EXPECT_EQ(table.CurrentLine, 1) << f.what;
  }
}

TEST(TThNoshiCsvManagerStream, ResetTableIsThe33ByteBlock) {
  const TThNoshiCsvManager table;
  StreamWriter stream;
  ASSERT_TRUE(table.SaveToStream(stream));
  // The s suffix keeps the final zero bytes, which a plain literal converted to std::string would
  // cut off.
  const std::string expected =
      "\x01"                              // AutoRebuild
      "\xFF\xFF\xFF\xFF"                  // BackGroundImageNo -1
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"  // ColumnTitle, ColumnTitleLeft
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"  // ColumnTitleRight, ColumnName
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"  // ColumnNameLeft, ColumnNameRight
      "\x00\x00\x00\x00"s;                // no lines
  EXPECT_EQ(stream.Buffer(), expected);
}

// Loading replaces the old line and rows and goes to row 0, although saved had reached row 2 and
// stored AutoRebuild as false.
TEST(TThNoshiCsvManagerStream, RoundTripRebuildsTheRowsAndGoesToTheFirst) {
  TThNoshiCsvManager saved;
  saved.Lines.SetTextStr(SjisBytes("御祝,山田\r\n\r\n内祝,\"能\r\n登\""));
  saved.SetColumnTitle(0);
  saved.SetColumnName(1);
  saved.AutoRebuild = false;
  saved.BackGroundImageNo = 7;
  saved.Last();
  StreamWriter stream;
  ASSERT_TRUE(saved.SaveToStream(stream));
  // This byte must stay unread after LoadFromStream, which shows it reads only its own block.
  stream.WriteByte(0x5A);  // whatever follows the block in a document

  TThNoshiCsvManager loaded;
  loaded.Lines.SetTextStr("old");
  loaded.RebuildRows();
  StreamReader reader(stream.Buffer());
  ASSERT_TRUE(loaded.LoadFromStream(reader));
  EXPECT_EQ(reader.Remaining(), 1u);
  EXPECT_EQ(LinesOf(loaded), LinesOf(saved));
  EXPECT_EQ(Columns(loaded), Columns(saved));
  EXPECT_FALSE(loaded.AutoRebuild);
  EXPECT_EQ(loaded.BackGroundImageNo, 7);
  EXPECT_EQ(RowTexts(loaded, FrameKind::Name), Texts({SjisBytes("山田"), "", SjisBytes("能\r\n登")}));
  EXPECT_EQ(loaded.CurrentLine, 0);
}

TEST(TThNoshiCsvManagerStream, DamagedBlocksFailAndKeepRowsFollowingLines) {
  // AutoRebuild false, BackGroundImageNo 7 and six -1 columns, 29 bytes before the line count.
  const std::string columns = "\x00\x07\x00\x00\x00"s + std::string(24, '\xFF');
  const struct {
    const char* what;
    std::string block;
    bool read;
    Texts lines;
  } cases[] = {
      // Two thousand million lines cannot fit in four bytes: refused before anything is allocated.
      {"huge line count",
       columns + "\x00\x94\x35\x77"
                 "abcd"s,
       false,
       {"old"}},
      {"line cut short",
       columns + "\x02\x00\x00\x00"
                 "\x01\x00\x00\x00"
                 "x"
                 "\x05\x00\x00\x00"
                 "ab"s,
       false,
       {"old"}},
      {"block cut short", columns.substr(0, 10), false, {"old"}},
      {"negative line count reads no lines", columns + "\xFE\xFF\xFF\xFF"s, true, {}},
  };
  // Column 0 is chosen before each read, so the table starts with one row from "old". After every
  // case the rows match the lines, and CurrentLine is 0 if lines remain and -1 if none do.
  for (const auto& c : cases) {
    TThNoshiCsvManager table;
    table.Lines.SetTextStr("old");
    table.SetColumnTitle(0);
    StreamReader reader(c.block);
    EXPECT_EQ(table.LoadFromStream(reader), c.read) << c.what;
    EXPECT_EQ(LinesOf(table), c.lines) << c.what;
    EXPECT_EQ(table.Count(), static_cast<int>(c.lines.size())) << c.what;
    EXPECT_EQ(table.CurrentLine, c.lines.empty() ? -1 : 0) << c.what;
  }
}

// Post keeps its input "入力7", so only the six kinds from Title to NameRight take CSV texts. The
// second argument receives the contents that were replaced.
TEST(ApplyCsvRow, FillsSixFramesAndRestoresThemExactly) {
  TThStringFrameList frames;
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind) {
    frames.Add(std::make_unique<TThStringFrame>(kind));
    frames.FindByKind(kind)->Content = Sjis("入力") + Cp932Text(std::to_string(kind));
  }
  TThNoshiCsvManager table;
  table.Lines.SetTextStr(SjisBytes("御祝,御中,様,山田　太郎,株式会社,部長"));
  table.SetColumnTitle(0);
  table.SetColumnTitleLeft(1);
  table.SetColumnTitleRight(2);
  table.SetColumnName(3);
  table.SetColumnNameLeft(4);
  table.SetColumnNameRight(5);
  table.First();

  TThNoshiCsv saved;
  frames.ApplyCsvRow(table.CurrentRow(), &saved);
  // Indexed by kind - 1, as Title to NameRight are kinds 1 to 6.
  const std::vector<Cp932Text> shown = {Sjis("御祝"),       Sjis("御中"),     Sjis("様"),
                                        Sjis("山田　太郎"), Sjis("株式会社"), Sjis("部長")};
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::NameRight; ++kind)
    EXPECT_EQ(frames.FindByKind(kind)->Content, shown[kind - 1u]) << int(kind);
  EXPECT_EQ(frames.FindByKind(FrameKind::Post)->Content, Sjis("入力7"));

  // Applying the saved row puts back all seven contents, and nullptr saves nothing.
  frames.ApplyCsvRow(saved, nullptr);
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
    EXPECT_EQ(frames.FindByKind(kind)->Content, Sjis("入力") + Cp932Text(std::to_string(kind))) << int(kind);
}
