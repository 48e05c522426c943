// Sizing the seven frames of a sheet to their texts and placing them from the layout percentages.
#include "render/SheetLayout.h"

#include "common/TextLines.h"
#include "common/UnitConversion.h"
#include "model/TThNoshiManager.h"
#include "render/VerticalText.h"

#include <algorithm>
#include <string>

namespace {

// The search for a fitting height never goes past this percentage of the paper height, unless the
// start already lies beyond it.
constexpr int MaxFitPercentage = 40;
constexpr std::int64_t MinFitStart = -1000;
constexpr std::int64_t MaxFitStart = 100000;
constexpr double SideFramePercentage = 40;
constexpr double SectionMarginPercentage = 5;
constexpr double NameGapPercentage = 1;

// Callers run EnsureAllFrameKinds() first, so the frame found is never null.
TThStringFrame& Frame(TThNoshiManager& document, std::uint8_t kind) { return *document.StringFrames.FindByKind(kind); }

// The frame's font set horizontally at its full size in regular weight, as the fitting measures it.
FontDescription MeasuringFont(const TThStringFrame& frame) {
  FontDescription font = CreateVerticalFont(frame);
  font.Weight = RegularWeight;
  return font;
}

}  // namespace

// Every kind from Title to Post that the list lacks is added as a new frame, and frames already
// present are kept.
void EnsureAllFrameKinds(TThNoshiManager& document) {
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
    if (!document.StringFrames.FindByKind(kind)) document.StringFrames.Add(std::make_unique<TThStringFrame>(kind));
}

std::int64_t FitFrameHeight(const TThNoshiManager& document, const TThStringFrame& frame, int startPercentage,
                            TextMetrics& metrics, bool useConvertHan2Zen) {
  // The tallest column as it will be drawn: half-width text counts after its conversion, and a
  // small line at its reduced size without its mark.
  const Cp932Text text = DrawnContent(frame, useConvertHan2Zen);
  std::int64_t need = 0;
  // need starts at 0, so only a positive height can fit, and an empty text takes the first
  // percentage giving one.
  for (const std::string_view line : SplitLines(text.view()))
    need = std::max(need, DrawnColumnHeight(frame, metrics, line, frame.FontSize));
  const double sheetHeight = document.PaperConfig.PaperHeight;
  // The result is the first whole percentage from the start whose height strictly exceeds the
  // tallest column; with a 300 mm sheet each step adds 3 mm.
  for (int percentage = static_cast<int>(std::max<std::int64_t>(startPercentage, MinFitStart));
       percentage <= MaxFitPercentage; ++percentage) {
    const std::int64_t height = MmToSheetUnits(Percentage(percentage, sheetHeight));
    if (height > need) return height;
  }
  // Nothing fitted: from a start of 35 the result is 40 % even though the text is taller, and from
  // a start of 45 the loop never runs and 45 % is given.
  return MmToSheetUnits(Percentage(std::max(startPercentage, MaxFitPercentage), sheetHeight));
}

double FitFrameHeightMm(const TThNoshiManager& document, const TThStringFrame& frame, int startPercentage,
                        TextMetrics& metrics, bool useConvertHan2Zen) {
  return SheetUnitsToMm(FitFrameHeight(document, frame, startPercentage, metrics, useConvertHan2Zen));
}

void SizeFrames(TThNoshiManager& document, TextMetrics& metrics, bool useConvertHan2Zen) {
  EnsureAllFrameKinds(document);
  const TThNoshiLayout& layout = document.Layout;
  const double sheetHeight = document.PaperConfig.PaperHeight;
  // A damaged layout may hold any percentages: the start is reckoned without overflow and held
  // where the search for a fitting height stays a few hundred steps at most.
  const int start = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{50} - layout.CenterMarginPercentage - layout.UpDownMarginPercentage, MinFitStart, MaxFitStart));

  TThStringFrame& title = Frame(document, FrameKind::Title);
  title.Width = FrameWidthMm(title, metrics);
  title.Height = FitFrameHeightMm(document, title, start, metrics, useConvertHan2Zen);

  TThStringFrame& post = Frame(document, FrameKind::Post);
  const bool postIsEmpty = post.Content.empty();
  post.Width = FrameWidthMm(post, metrics);
  // An empty post keeps the height of one line of its font; the name is fitted to its text only
  // while the post is empty, and otherwise both take the layout's percentages.
  post.Height = postIsEmpty ? SheetUnitsToMm(metrics.TextHeight(MeasuringFont(post)))
                            : Percentage(layout.PostPercentage, sheetHeight);

  TThStringFrame& name = Frame(document, FrameKind::Name);
  name.Width = FrameWidthMm(name, metrics);
  name.Height = postIsEmpty ? FitFrameHeightMm(document, name, start, metrics, useConvertHan2Zen)
                            : Percentage(layout.NamePercentage, sheetHeight);

  for (const std::uint8_t kind :
       {FrameKind::TitleLeft, FrameKind::TitleRight, FrameKind::NameLeft, FrameKind::NameRight}) {
    TThStringFrame& side = Frame(document, kind);
    side.Width = FrameWidthMm(side, metrics);
    // The four side frames always take 40 % of the sheet height, whatever their text.
    side.Height = Percentage(SideFramePercentage, sheetHeight);
  }
}

void PlaceFrames(TThNoshiManager& document, bool adjust) {
  EnsureAllFrameKinds(document);
  // With adjust, every frame loses its fixed position and moves; without it, fixed frames keep
  // their Left and Top.
  if (adjust) document.StringFrames.SetPositionFixedAll(false);
  const TThNoshiLayout& layout = document.Layout;
  const double w = document.PaperConfig.PaperWidth;
  const double h = document.PaperConfig.PaperHeight;
  const double gap = Percentage(layout.HorizontalSpacePercentage, w);
  const double margin = Percentage(SectionMarginPercentage, h);
  const double sideHeight = Percentage(SideFramePercentage, h);

  TThStringFrame& title = Frame(document, FrameKind::Title);
  TThStringFrame& name = Frame(document, FrameKind::Name);
  TThStringFrame& post = Frame(document, FrameKind::Post);

  const double titleLeft = w / 2 - title.Width / 2;
  double titleTop = margin;
  // A title margin other than the default starts from that percentage, but the title's bottom is
  // held at the side frames' bottom: on a 300 mm sheet with 10 %, a 150 mm title starts at 30 mm,
  // ends past 135 mm and moves up to -15 mm.
  if (layout.UpDownMarginPercentage != SectionMarginPercentage) {
    titleTop = Percentage(layout.UpDownMarginPercentage, h);
    if (titleTop + title.Height > margin + sideHeight) titleTop = margin + sideHeight - title.Height;
  }
  const double nameLeft = w / 2 - name.Width / 2;
  const double postLeft = w / 2 - post.Width / 2;
  double postTop = h / 2;
  double nameTop = h / 2 + margin;
  // With no post, the name follows the centre margin and is held, as the title is, at the lower
  // side frames' bottom; with a post, the post opens the lower half and the name follows 1 % below
  // it.
  if (post.Content.empty()) {
    if (layout.CenterMarginPercentage != SectionMarginPercentage) {
      nameTop = Percentage(layout.CenterMarginPercentage + 50.0, h);
      if (nameTop + name.Height > margin + sideHeight + h / 2) nameTop = margin + sideHeight + h / 2 - name.Height;
    }
  } else {
    postTop = h / 2 + margin;
    nameTop = postTop + post.Height + Percentage(NameGapPercentage, h);
  }

  // Side frames stand against the computed centre positions, even of a centre frame moved by hand.
  const double lowerLeft = std::min(nameLeft, postLeft);
  // Both lower frames are centred, so the leftmost one is also the wider, and lowerLeft +
  // lowerWidth is its right edge.
  const double lowerWidth = std::max(name.Width, post.Width);
  auto place = [](TThStringFrame& frame, double left, double top) {
    if (frame.PositionFixed) return;
    frame.Left = left;
    frame.Top = top;
  };
  TThStringFrame& titleLeftFrame = Frame(document, FrameKind::TitleLeft);
  TThStringFrame& nameLeftFrame = Frame(document, FrameKind::NameLeft);
  place(title, titleLeft, titleTop);
  place(name, nameLeft, nameTop);
  place(post, postLeft, postTop);
  // Side frames sit a gap outside their centre frames, with their tops at the section margin of
  // their half.
  place(titleLeftFrame, titleLeft - titleLeftFrame.Width - gap, margin);
  place(Frame(document, FrameKind::TitleRight), titleLeft + title.Width + gap, margin);
  place(nameLeftFrame, lowerLeft - nameLeftFrame.Width - gap, h / 2 + margin);
  place(Frame(document, FrameKind::NameRight), lowerLeft + lowerWidth + gap, h / 2 + margin);
}
