// Splitting text into lines at CR LF, CR and LF.
#include "common/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SplitLines, BreaksAndTheirEdges) {
  using Lines = std::vector<std::string_view>;
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n", {"a"}},                // a break at the end adds no empty line
      {"a\r\n\r\nb", {"a", "", "b"}},  // an empty line in the middle stays
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
}
