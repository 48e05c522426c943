// String frames, the frame list, the layout percentages and the paper record.
#include "model/TThNoshiLayout.h"
#include "model/TThPaperConfig.h"
#include "model/TThStringFrameList.h"

#include "SjisLiteral.h"

#include <gtest/gtest.h>

TEST(TThStringFrame, ConstructionValues) {
  // Every size and position starts at zero, the font at 20 points with the Equal layout, and no
  // text.
  const TThStringFrame frame(FrameKind::Title);
  EXPECT_EQ(frame.FrameKind, FrameKind::Title);
  EXPECT_EQ(frame.FontName, Sjis("@ＭＳ 明朝"));
  EXPECT_EQ(frame.FontSize, 20);
  EXPECT_EQ(frame.FontLayout, FontLayout::Equal);
  EXPECT_EQ(frame.Left, 0);
  EXPECT_EQ(frame.Top, 0);
  EXPECT_EQ(frame.Width, 0);
  EXPECT_EQ(frame.Height, 0);
  EXPECT_EQ(frame.FontColor, 0u);
  EXPECT_EQ(frame.LineSpace, 0);
  EXPECT_TRUE(frame.Content.empty());
  EXPECT_TRUE(frame.MergeString.empty());
  EXPECT_FALSE(frame.FontBold);
  EXPECT_FALSE(frame.PositionFixed);
}

// add returns the stored frame by the index Add reports, so a test can change the frame after the
// list owns it.
class FrameListTest : public testing::Test {
 protected:
  TThStringFrame* add(std::uint8_t kind) {
    const int index = list.Add(std::make_unique<TThStringFrame>(kind));
    return list.Items(index);
  }
  TThStringFrameList list;
};

// The list accepts two frames of one kind, and lookup returns the one added first.
TEST_F(FrameListTest, FindByKindTakesTheFirstInListOrder) {
  add(FrameKind::Title);
  TThStringFrame* firstName = add(FrameKind::Name);
  add(FrameKind::Name);
  EXPECT_EQ(list.FindByKind(FrameKind::Name), firstName);
  EXPECT_EQ(list.FindByKind(FrameKind::Post), nullptr);
}

TEST_F(FrameListTest, SetPositionFixedAllClearsEveryFrame) {
  // kind % 2 fixes the odd kinds and leaves the even ones free, so the clear starts from mixed
  // values.
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind) add(kind)->PositionFixed = kind % 2;
  list.SetPositionFixedAll(false);
  for (int i = 0; i < list.Count(); ++i) EXPECT_FALSE(list.Items(i)->PositionFixed) << i;
}

TEST_F(FrameListTest, ClearEmptiesTheList) {
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
    EXPECT_EQ(list.Add(std::make_unique<TThStringFrame>(kind)), kind - 1);
  ASSERT_EQ(list.Count(), 7);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.FindByKind(FrameKind::Title), nullptr);
}

TEST(TThNoshiLayout, ResetDefaultsAfterChanges) {
  TThNoshiLayout layout;
  // NamePercentage is checked before the changes to show that it already starts at the default the
  // reset gives back.
  EXPECT_EQ(layout.NamePercentage, 25);
  layout.HorizontalSpacePercentage = 9;
  layout.CenterMarginPercentage = 5;
  layout.UpDownMarginPercentage = 18;
  layout.PostPercentage = 29;
  layout.NamePercentage = 10;
  layout.ResetDefaults();
  EXPECT_EQ(layout.HorizontalSpacePercentage, 4);
  EXPECT_EQ(layout.CenterMarginPercentage, 10);
  EXPECT_EQ(layout.UpDownMarginPercentage, 10);
  EXPECT_EQ(layout.PostPercentage, 14);
  EXPECT_EQ(layout.NamePercentage, 25);
}

TEST(TThPaperConfig, StartsEmpty) {
  const TThPaperConfig paper;
  EXPECT_TRUE(paper.PaperName.empty());
  // A new paper record has no name and zero width and height.
  EXPECT_EQ(paper.PaperWidth, 0);
  EXPECT_EQ(paper.PaperHeight, 0);
}
