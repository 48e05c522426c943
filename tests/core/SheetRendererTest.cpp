// Composing a sheet: background and boxes per mode, and the CSV row shown only while rendering.
#include "render/SheetRenderer.h"

#include "common/UnitConversion.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"

#include "FixedTextMetrics.h"
#include "SjisLiteral.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a 297 × 210 mm sheet that holds one frame of every kind from Title to
// Post, seven in all. Three of them carry text, and a 2 × 2 picture serves as the background, so
// every mode has something to draw both over and under.
class SheetRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    document.PaperConfig.PaperWidth = 297;
    document.PaperConfig.PaperHeight = 210;
    // The frames are added directly here rather than through EnsureAllFrameKinds, so the last test
    // can clear them and watch the renderer add them back.
    for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
      document.StringFrames.Add(std::make_unique<TThStringFrame>(kind));
    frame(FrameKind::Title).Content = Sjis("御祝");
    frame(FrameKind::Name).Content = Sjis("山田");
    frame(FrameKind::Post).Content = Sjis("部長");
    RasterImage pixels;
    pixels.Width = 2;
    pixels.Height = 2;
    // 2 × 2 pixels at four bytes each make the 16 bytes.
    pixels.Pixels.assign(16, 128);
    // An ASSERT in SetUp ends the test at once if the picture is refused, so no case runs without
    // a background.
    ASSERT_TRUE(document.Picture.AssignImage(pixels));
  }
  TThStringFrame& frame(std::uint8_t kind) { return *document.StringFrames.FindByKind(kind); }
  // ContainBGImage is set again before every call, so two renders in one test can differ only in
  // this flag and the mode.
  Metafile render(RenderMode mode, bool withBackground) {
    printConfig.ContainBGImage = withBackground;
    Metafile metafile;
    EXPECT_TRUE(RenderSheet(document, metafile, metrics, false, basicConfig, printConfig, mode));
    return metafile;
  }
  template <typename Command>
  static int Count(const Metafile& metafile) {
    int count = 0;
    // holds_alternative gives a bool, which adds 0 or 1 for each command of the variant.
    for (const MetafileCommand& command : metafile.Commands()) count += std::holds_alternative<Command>(command);
    return count;
  }
  std::vector<std::string> drawnTexts(const Metafile& metafile) {
    // The characters come out in drawing order, one entry for each VerticalCharCommand, so a
    // frame's text shows up split into its characters.
    std::vector<std::string> texts;
    for (const MetafileCommand& command : metafile.Commands())
      if (const auto* drawn = std::get_if<VerticalCharCommand>(&command)) texts.push_back(Utf8(drawn->Char));
    return texts;
  }

  TThNoshiManager document;
  TThBasicConfig basicConfig{Cp932Text("/home/user/")};
  TThPrintConfig printConfig;
  FixedTextMetrics metrics;
};

}  // namespace

TEST_F(SheetRendererTest, ModesDecideBackgroundAndBoxes) {
  const struct {
    RenderMode mode;
    bool withBackground;
    int pictures;
    int fills;
  } cases[] = {
      {RenderMode::Preview, true, 1, 7},   // a box under every frame, empty ones included
      {RenderMode::Preview, false, 1, 7},  // the preview always shows the background
      {RenderMode::PrintPreview, true, 1, 0}, {RenderMode::PrintPreview, false, 0, 1},  // a white sheet instead
      {RenderMode::Print, true, 1, 0},        {RenderMode::Print, false, 0, 0},         // nothing under the text
  };
  for (const auto& c : cases) {
    const Metafile metafile = render(c.mode, c.withBackground);
    // 297 mm at 100 dots per inch is 1169.3 dots and 210 mm is 826.8, so the sheet size is rounded
    // to the nearest dot, giving 1169 × 827.
    EXPECT_EQ(metafile.Width(), 1169);
    EXPECT_EQ(metafile.Height(), 827);
    EXPECT_EQ(Count<StretchPictureCommand>(metafile), c.pictures) << int(c.mode) << c.withBackground;
    EXPECT_EQ(Count<FillRectCommand>(metafile), c.fills) << int(c.mode) << c.withBackground;
    // 御祝, 山田 and 部長 give six characters, and every mode draws them whatever lies under the text.
    EXPECT_EQ(Count<VerticalCharCommand>(metafile), 6) << int(c.mode);
  }
}

TEST_F(SheetRendererTest, PictureCoversTheSheetAndIsSharedBetweenRenders) {
  const Metafile first = render(RenderMode::Print, true);
  const Metafile second = render(RenderMode::Print, true);
  // The background comes first in the command list; the text and boxes follow it.
  const auto& picture = std::get<StretchPictureCommand>(first.Commands().front());
  EXPECT_EQ(picture.Rect, (SheetRect{0, 0, 1169, 827}));
  EXPECT_EQ(picture.Image, std::get<StretchPictureCommand>(second.Commands().front()).Image);
}

TEST_F(SheetRendererTest, FrameBoxIsTheFramesRectangleInLightYellow) {
  // The Title is emptied to show that a frame with no text still gets its box.
  frame(FrameKind::Title).Content.clear();
  const Metafile metafile = render(RenderMode::Preview, true);
  const TThStringFrame& title = frame(FrameKind::Title);
  // In Preview the background is command 0, so the first box is command 1.
  const auto& box = std::get<FillRectCommand>(metafile.Commands()[1]);  // after the background
  EXPECT_EQ(box.Color, 0xC0FFFFu);
  EXPECT_EQ(box.Rect.Left, MmToPixel(100, title.Left));
  // The right edge is the left edge in dots plus the width in dots, not Left + Width converted at
  // once, so the two roundings match.
  EXPECT_EQ(box.Rect.Right, MmToPixel(100, title.Left) + MmToPixel(100, title.Width));
}

TEST_F(SheetRendererTest, CsvModeShowsTheCurrentRowAndRestoresTheTypedTexts) {
  // Two records: column 0 feeds the Title and column 1 the Name. First followed by Next selects
  // the second record, 御礼,佐藤.
  document.CsvManager.Lines.SetTextStr(SjisBytes("寿,鈴木\r\n御礼,佐藤\r\n"));
  document.CsvManager.SetColumnTitle(0);
  document.CsvManager.SetColumnName(1);
  document.CsvManager.First();
  document.CsvManager.Next();
  document.DrawMode = DrawMode::Csv;
  const Metafile metafile = render(RenderMode::Preview, true);
  // Post has no CSV column, so it keeps its typed 部長 while the other two frames take the row.
  EXPECT_EQ(drawnTexts(metafile), (std::vector<std::string>{"御", "礼", "佐", "藤", "部", "長"}));
  // After the render the frames hold the typed texts again, so the CSV row never reaches the saved
  // document.
  EXPECT_EQ(frame(FrameKind::Title).Content, Sjis("御祝"));
  EXPECT_EQ(frame(FrameKind::Name).Content, Sjis("山田"));

  // With only two records, row 7 has no fields, so Title and Name draw nothing while Post still
  // draws.
  document.CsvManager.CurrentLine = 7;  // outside the table: the CSV-fed frames render empty
  EXPECT_EQ(drawnTexts(render(RenderMode::Preview, true)), (std::vector<std::string>{"部", "長"}));
  EXPECT_EQ(frame(FrameKind::Title).Content, Sjis("御祝"));
}

TEST_F(SheetRendererTest, MissingFrameKindsAreAddedBeforeRendering) {
  document.StringFrames.Clear();
  // The cleared list is filled again during the render: seven frames, and in Preview a box for
  // each, even though all seven are empty.
  const Metafile metafile = render(RenderMode::Preview, true);
  EXPECT_EQ(document.StringFrames.Count(), 7);
  EXPECT_EQ(Count<FillRectCommand>(metafile), 7);
}
