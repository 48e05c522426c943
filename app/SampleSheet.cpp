// A sheet of sample frames, shown until documents can be opened.
#include "SampleSheet.h"

#include "common/UnitConversion.h"
#include "platform/Cp932Text.h"
#include "render/VerticalText.h"

namespace {

constexpr double SheetWidthMm = 297;
constexpr double SheetHeightMm = 210;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t FrameBoxColor = 0xC0FFFF;  // light yellow, 0x00BBGGRR

// One sample frame as a literal: its kind, its text as UTF-16 and its box.
struct SampleFrame {
  std::uint8_t Kind;
  const char16_t* Content;
  double Left, Top, Width, Height;  // mm
  std::int32_t FontSize;
};

// Every length of the sample sheet goes through this one conversion, so the sheet and the frame
// boxes share one scale.
std::int64_t Units(double mm) { return MmToPixel(100, mm); }

}  // namespace

void FillSampleFrames(TThStringFrameList& frames) {
  const SampleFrame samples[] = {
      {FrameKind::Title, u"御祝", 139.1, 21, 19, 63, 36},
      {FrameKind::TitleLeft, u"令和八年十二月吉日", 115, 10.5, 12, 84, 14},
      {FrameKind::TitleRight, u"「ケーキ（大）」ー", 170, 10.5, 12, 84, 14},
      {FrameKind::Name, u"山田太郎\r\n花子", 135.5, 126, 26, 63, 28},
      {FrameKind::NameLeft, u"ABC", 112, 115.5, 12, 84, 14},
      {FrameKind::NameRight, u"\\株式会社\r\n営業部", 172, 115.5, 20, 84, 18},
      {FrameKind::Post, u"", 143, 105, 10, 7, 20},
  };
  // Clearing first leaves the list with exactly these seven frames, whatever it held before.
  frames.Clear();
  for (const SampleFrame& sample : samples) {
    auto frame = std::make_unique<TThStringFrame>(sample.Kind);
    // The UTF-16 literal becomes a QString and then the bytes QStringToSjis gives; the Post
    // frame's text is empty.
    frame->Content = QStringToSjis(QString::fromUtf16(sample.Content)).Bytes;
    frame->Left = sample.Left;
    frame->Top = sample.Top;
    frame->Width = sample.Width;
    frame->Height = sample.Height;
    frame->FontSize = sample.FontSize;
    frames.Add(std::move(frame));
  }
}

Metafile RenderSampleSheet(const TThStringFrameList& frames, TextMetrics& metrics) {
  Metafile sheet;
  const auto width = static_cast<int>(Units(SheetWidthMm));
  const auto height = static_cast<int>(Units(SheetHeightMm));
  sheet.SetSize(width, height);
  // Commands go in drawing order: the white page first, then for each frame its box and then its
  // text over it.
  sheet.Add(FillRectCommand{{0, 0, width, height}, White});
  for (int i = 0; i < frames.Count(); ++i) {
    const TThStringFrame& frame = *frames.Items(i);
    const auto left = static_cast<int>(Units(frame.Left));
    const auto top = static_cast<int>(Units(frame.Top));
    // Right and bottom are the converted left and top plus the separately converted width and
    // height.
    sheet.Add(FillRectCommand{
        {left, top, left + static_cast<int>(Units(frame.Width)), top + static_cast<int>(Units(frame.Height))},
        FrameBoxColor});
    // DrawFrameText gets true only for the NameLeft frame.
    DrawFrameText(frame, metrics, sheet, frame.FrameKind == FrameKind::NameLeft);
  }
  return sheet;
}
