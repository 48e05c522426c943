// Millimetre, inch, pixel and percentage conversions and box fitting.
#include "common/UnitConversion.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RoundHalfEven, DamagedValuesStayInRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const std::int64_t least = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(RoundHalfEven(nan), 0);
  EXPECT_EQ(RoundHalfEven(infinity), most);
  EXPECT_EQ(RoundHalfEven(-infinity), least);
  EXPECT_EQ(RoundHalfEven(1e300), most);
  EXPECT_EQ(RoundHalfEven(-9223372036854775808.0), least);
  EXPECT_EQ(MmToPixel(600, nan), 0);
  EXPECT_EQ(MmToSheetUnits(infinity), SheetUnitLimit);
  EXPECT_EQ(MmToSheetUnits(-1e200), -SheetUnitLimit);
  EXPECT_EQ(MmToSheetUnits(25.4), 100);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    std::int64_t rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(UnitConversion, SheetUnitsOfAnA4Sheet) {
  EXPECT_EQ(MmToPixel(100, 297), 1169);
  EXPECT_EQ(MmToPixel(100, 210), 827);
  EXPECT_DOUBLE_EQ(PixelToMm(27, 100), 6.858);
  EXPECT_DOUBLE_EQ(MmToInch(25.4), 1.0);
  EXPECT_DOUBLE_EQ(InchToMm(2), 50.8);
}

TEST(UnitConversion, MmToPixelRoundsHalvesToEven) {
  // 12.7 mm is exactly half an inch, so these land on .5 exactly.
  EXPECT_EQ(MmToPixel(1, 12.7), 0);
  EXPECT_EQ(MmToPixel(3, 12.7), 2);
  EXPECT_EQ(MmToPixel(5, 12.7), 2);
  EXPECT_EQ(MmToPixel(7, 12.7), 4);
}

TEST(UnitConversion, Percentage) {
  EXPECT_DOUBLE_EQ(Percentage(40, 210), 84);
  EXPECT_DOUBLE_EQ(Percentage(5, 210), 10.5);
  EXPECT_DOUBLE_EQ(Percentage(0, 210), 0);
}

TEST(FitInBox, KeepsTheSourceAspectRatio) {
  const struct {
    double sw, sh, bw, bh;
    BoxSize expected;
  } cases[] = {
      {297, 210, 800, 600, {800, 566}},  // landscape in a wide box: full width
      {297, 210, 800, 500, {707, 500}},  // first try 566 high is too high: full height instead
      {100, 100, 800, 600, {600, 600}},  // square in a wide box
      {100, 100, 300, 600, {300, 300}},  // square in a tall box
      {210, 297, 800, 600, {424, 600}},  // portrait: full height
      {210, 297, 300, 600, {300, 424}},  // portrait too wide at full height: full width
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitInBox(c.sw, c.sh, c.bw, c.bh), c.expected) << c.sw << "x" << c.sh << " in " << c.bw << "x" << c.bh;
}

TEST(FitInBox, NothingFitsAsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double sw, sh, bw, bh;
  } cases[] = {{0, 210, 800, 600},  {297, 0, 800, 600},   {297, 210, 0, 600},
               {297, 210, 800, -1}, {nan, 210, 800, 600}, {297, 210, nan, 600}};
  for (const auto& c : cases) EXPECT_EQ(FitInBox(c.sw, c.sh, c.bw, c.bh), (BoxSize{0, 0})) << c.sw << " " << c.bw;
}
