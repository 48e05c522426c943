// Breaking Japanese lines between phrases.
#include "common/PhraseWrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Every UTF-16 unit one unit wide.
double Units(std::u16string_view text) { return static_cast<double>(text.size()); }

// Concatenates the lines in order; matching the input shows that wrapping dropped, added and
// reordered no character.
std::u16string Joined(const std::vector<std::u16string>& lines) {
  return std::accumulate(lines.begin(), lines.end(), std::u16string());
}

// True only when a single line contains the whole word, so a word cut across two lines fails the
// check.
bool HoldsWhole(const std::vector<std::u16string>& lines, std::u16string_view word) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::u16string& line) { return line.find(word) != line.npos; });
}

}  // namespace

TEST(WrapBetweenPhrases, BreaksAfterCommasAndStopsFirst) {
  const struct {
    const char* what;
    std::u16string line;
    double limit;
    std::vector<std::u16string> lines;
  } cases[] = {
      {"a line that fits stays", u"既に起動しています", 20, {u"既に起動しています"}},
      {"phrases fill lines greedily", u"あいう、えお。かき", 5, {u"あいう、", u"えお。かき"}},
      {"a line ending in its stop", u"印刷できませんでした。もう一度、", 12, {u"印刷できませんでした。", u"もう一度、"}},
      {"the empty line", u"", 10, {u""}},
  };
  // Units counts one per UTF-16 unit, so limit 5 in the second case takes "あいう、" (4) but not the
  // 3-unit "えお。" after it (7), while "えお。かき" is exactly 5 and fits on one line.
  for (const auto& c : cases) EXPECT_EQ(WrapBetweenPhrases(c.line, Units, c.limit), c.lines) << c.what;
}

// A phrase too wide for a line is cut between its words, as ICU's Japanese phrase breaking finds them.
TEST(WrapBetweenPhrases, CutsAWidePhraseOnlyBetweenWords) {
  const std::u16string line = u"二重起動を確かめるためのファイルを作れませんでした。このまま起動しますが、";
  for (const double limit : {6.0, 10.0, 14.0}) {
    const std::vector<std::u16string> lines = WrapBetweenPhrases(line, Units, limit);
    EXPECT_EQ(Joined(lines), line) << limit;
    // The line is 37 units long, so even the 14-unit limit needs at least three lines.
    EXPECT_GT(lines.size(), 2u) << limit;
    for (const std::u16string_view word : {u"確かめる", u"ファイル", u"作れませんでした。", u"起動しますが、"})
      EXPECT_TRUE(HoldsWhole(lines, word)) << limit;
  }
}
