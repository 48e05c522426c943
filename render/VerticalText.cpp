// Vertical text in a frame: measuring its columns and drawing them into a metafile.
#include "render/VerticalText.h"

#include "common/ShiftJis.h"
#include "common/TextLines.h"
#include "common/UnitConversion.h"
#include "common/WidthConversion.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int FixedScreenDpi = 96;
constexpr int PointsPerInch = 72;
constexpr int DownwardEscapement = 2700;
constexpr int FrameMargin = 5;
constexpr double SmallLineScale = 0.8;
constexpr std::string_view HiraganaA = "\x82\xA0";  // "あ": the column width is its advance

// Font sizes from a file can be anything: 100000 becomes 1000, and 0 or a negative size becomes 1.
int ClampFontSize(int size) { return std::clamp(size, 1, MaxFontSize); }

// Example: size 25 gives 20.0, so 20; size 12 gives 9.6, so 10; size 5 gives exactly 4.
int SmallLineSize(int size) { return static_cast<int>(RoundHalfEven(size * SmallLineScale)); }

int ColumnWidth(TextMetrics& metrics, const FontDescription& font) { return metrics.TextWidth(font, HiraganaA); }

// The start of the column and the extra gap after each character, from FontLayout.
struct ColumnStart {
  std::int64_t Y = 0;
  std::int64_t ExtraGap = 0;
};

// Example with textHeight 27 and 4 characters: columnHeight is 108. Center starts 54 units above
// the frame's middle. Bottom starts 108 above its lower edge. For Equal with a frame 200 units
// high, ExtraGap is (200 - 108) / 3 = 30 after integer division. A column taller than the frame
// gives a negative gap, which overlaps the characters.
ColumnStart PlaceColumn(const TThStringFrame& frame, std::int64_t textHeight, std::int64_t charCount) {
  const std::int64_t columnHeight = textHeight * charCount;
  switch (frame.FontLayout) {
    case FontLayout::Center:
      return {MmToSheetUnits(frame.Top + frame.Height / 2) - columnHeight / 2, 0};
    case FontLayout::Bottom:
      return {MmToSheetUnits(frame.Top + frame.Height) - columnHeight, 0};
    case FontLayout::Equal: {
      ColumnStart start{MmToSheetUnits(frame.Top), 0};
      // With one character or none there is no gap to share, and the test keeps the division by
      // charCount - 1 away from zero.
      if (charCount > 1) start.ExtraGap = (MmToSheetUnits(frame.Height) - columnHeight) / (charCount - 1);
      return start;
    }
    default:  // Top, and any value a damaged file may hold
      return {MmToSheetUnits(frame.Top), 0};
  }
}

// Draws the column of line number lineIndex whose right-hand reference is x; fullWidth is cw at the
// frame's FontSize.
void DrawColumn(const TThStringFrame& frame, TextMetrics& metrics, Metafile& surface, std::string_view line,
                int lineIndex, std::int64_t x, int fullWidth, const std::shared_ptr<const Metafile>& mergePicture) {
  // Fitted as drawn, so that neither the mark nor a small line's full size makes a column shrink.
  int size = ClampFontSize(frame.FontSize);
  while (size > 1 && SheetUnitsToMm(DrawnColumnHeight(frame, metrics, line, size)) > frame.Height) --size;

  // size is now the largest size, up to the clamped FontSize, at which DrawnColumnHeight fits
  // frame.Height, or 1 when even that does not fit.
  FontDescription font = CreateVerticalFont(frame, size);
  const std::string_view first = SjisFirstChar(line);
  // The mark itself is not drawn. The rest of the line takes the reduced font, just as
  // DrawnColumnHeight measured it, so the fitting and the drawing agree.
  if (IsSmallLineMark(first)) {
    line.remove_prefix(first.size());
    font = CreateVerticalFont(frame, SmallLineSize(size));
  }

  // Characters are counted after the mark is removed, so PlaceColumn centres or spreads only what
  // is drawn.
  const std::vector<std::string_view> chars = SjisChars(line);
  const std::int64_t textHeight = metrics.TextHeight(font);
  const ColumnStart start = PlaceColumn(frame, textHeight, static_cast<std::int64_t>(chars.size()));
  const int width = ColumnWidth(metrics, font);
  // A smaller font stays centred on the column's centre line.
  const auto cx = static_cast<int>(x - RoundHalfEven(fullWidth / 2.0 - width / 2.0));
  std::int64_t y = start.Y;
  // Opens the commands of this column with its line number, before any of its characters.
  surface.Add(TextColumnCommand{lineIndex});
  for (const std::string_view character : chars) {
    const auto top = static_cast<int>(y);
    // A merge mark's cell runs from cx - width to cx and is one text height tall, and the merge
    // picture is stretched into it instead of a glyph.
    if (IsMergeMark(character))
      surface.Add(StretchMetafileCommand{mergePicture, {cx - width, top, cx, static_cast<int>(y + textHeight)}});
    else
      surface.Add(VerticalCharCommand{font, cx, top, Cp932Text(character)});
    // ExtraGap is nonzero only for Equal; every other layout stacks the characters exactly one
    // text height apart.
    y += textHeight + start.ExtraGap;
  }
}

}  // namespace

int PointsToSheetUnits(int points) {
  // Example: 20 points × 96 / 72 = 26.67, rounded to 27. The largest size, 1000 points, gives
  // 1333.
  return static_cast<int>(RoundHalfEven(static_cast<double>(points) * FixedScreenDpi / PointsPerInch));
}

FontDescription CreateVerticalFont(const TThStringFrame& frame, int size) {
  FontDescription font;
  font.Face = frame.FontName;
  // The size is clamped before it is converted, so no font is taller than 1333 units or shorter
  // than 1 unit.
  font.Height = PointsToSheetUnits(ClampFontSize(size < 0 ? frame.FontSize : size));
  font.Weight = frame.FontBold ? BoldWeight : RegularWeight;
  font.Color = frame.FontColor;
  font.Escapement = DownwardEscapement;
  return font;
}

std::int64_t ColumnGap(const TThStringFrame& frame, TextMetrics& metrics) {
  const int cw = ColumnWidth(metrics, CreateVerticalFont(frame));
  // LineSpace is a percentage of the column width. Example: LineSpace 50 and cw 27 give 13.5;
  // rounding half to even makes it 14.
  return RoundHalfEven(frame.LineSpace / 100.0 * cw);
}

std::int64_t ColumnHeight(TextMetrics& metrics, const FontDescription& font, std::string_view line) {
  // Characters are counted, not bytes, so a two-byte Shift-JIS character adds one text height, as
  // a one-byte one does.
  return static_cast<std::int64_t>(SjisCharCount(line)) * metrics.TextHeight(font);
}

double ColumnHeightMm(TextMetrics& metrics, const FontDescription& font, std::string_view line) {
  return SheetUnitsToMm(ColumnHeight(metrics, font, line));
}

bool IsMergeMark(std::string_view character) { return character == "#" || character == "\x81\x94"; }

bool IsSmallLineMark(std::string_view character) {
  return character == "\\" || character == "\x81\x5F" || character == "\x81\x8F";
}

Cp932Text DrawnContent(const TThStringFrame& frame, bool useConvertHan2Zen) {
  return useConvertHan2Zen ? ToFullWidth(frame.Content) : frame.Content;
}

std::int64_t DrawnColumnHeight(const TThStringFrame& frame, TextMetrics& metrics, std::string_view line, int size) {
  const std::string_view first = SjisFirstChar(line);
  // A line without the mark is measured whole at size. A marked line is measured without the mark,
  // at SmallLineSize(size).
  if (!IsSmallLineMark(first)) return ColumnHeight(metrics, CreateVerticalFont(frame, size), line);
  line.remove_prefix(first.size());
  return ColumnHeight(metrics, CreateVerticalFont(frame, SmallLineSize(size)), line);
}

bool HasSmallLine(const TThStringFrame& frame) {
  // Reads Content, not DrawnContent. The marks are recognised in both widths, so the answer
  // matches what DrawFrameText draws.
  const std::vector<std::string_view> lines = SplitLines(frame.Content.view());
  return std::any_of(lines.begin(), lines.end(),
                     [](std::string_view line) { return IsSmallLineMark(SjisFirstChar(line)); });
}

bool HasMergeMark(const TThStringFrame& frame) {
  const std::vector<std::string_view> chars = SjisChars(frame.Content.view());
  return std::any_of(chars.begin(), chars.end(), IsMergeMark);
}

std::int64_t FrameWidth(const TThStringFrame& frame, TextMetrics& metrics) {
  // Example: cw 27, gap 14 and two lines without a small line give 27 × 2 + 14 + 10 = 78. One
  // line, or none, gives 27 + 10 = 37. A small line adds one more column to the count.
  const std::int64_t cw = ColumnWidth(metrics, CreateVerticalFont(frame));
  const auto columns =
      static_cast<std::int64_t>(SplitLines(frame.Content.view()).size()) + (HasSmallLine(frame) ? 1 : 0);
  const std::int64_t width = columns <= 1 ? cw : cw * columns + ColumnGap(frame, metrics) * (columns - 1);
  return width + 2 * FrameMargin;
}

double FrameWidthMm(const TThStringFrame& frame, TextMetrics& metrics) {
  return SheetUnitsToMm(FrameWidth(frame, metrics));
}

std::shared_ptr<const Metafile> BuildMergePicture(const TThStringFrame& frame, TextMetrics& metrics) {
  auto picture = std::make_shared<Metafile>();
  const std::vector<std::string_view> lines = SplitLines(frame.MergeString.view());
  // A MergeString made only of empty lines gives a picture with no size and no commands.
  if (std::all_of(lines.begin(), lines.end(), [](std::string_view line) { return line.empty(); })) return picture;

  FontDescription font;
  // The face is used without a leading '@', and the font is given no escapement, so the merge text
  // is set horizontally.
  font.Face = frame.FontName.view().starts_with('@') ? Cp932Text(frame.FontName.view().substr(1)) : frame.FontName;
  font.Height = PointsToSheetUnits(ClampFontSize(frame.FontSize));
  font.Weight = frame.FontBold ? BoldWeight : RegularWeight;
  font.Color = frame.FontColor;

  const int lineHeight = metrics.TextHeight(font);
  int width = 0;
  for (const std::string_view line : lines) width = std::max(width, metrics.TextWidth(font, line));
  // Width is that of the widest line. Height keeps one row per line, empty lines included, so line
  // k always starts at k × lineHeight.
  picture->SetSize(width, lineHeight * static_cast<int>(lines.size()));
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (!lines[k].empty())
      picture->Add(HorizontalTextCommand{font, 0, lineHeight * static_cast<int>(k), Cp932Text(lines[k])});
  return picture;
}

void DrawFrameText(const TThStringFrame& frame, TextMetrics& metrics, Metafile& surface, bool useConvertHan2Zen) {
  const int cw = ColumnWidth(metrics, CreateVerticalFont(frame));
  const std::int64_t gap = ColumnGap(frame, metrics);
  const Cp932Text text = DrawnContent(frame, useConvertHan2Zen);
  std::vector<std::string_view> lines = SplitLines(text.view());
  // The empty column that a small line reserves at the left end of the frame.
  if (HasSmallLine(frame)) lines.emplace_back(" ");
  const std::shared_ptr<const Metafile> mergePicture =
      HasMergeMark(frame) ? BuildMergePicture(frame, metrics) : nullptr;

  // x is the right-hand reference of the leftmost column. Example: Left at 100 units, cw 27 and
  // margin 5 put it at 132. Each next column is cw + gap further right.
  std::int64_t x = MmToSheetUnits(frame.Left) + cw + FrameMargin;
  // Counts down from the last line, so the first line is drawn rightmost. With no lines the loop
  // body never runs.
  for (auto line = lines.size(); line-- > 0;) {
    DrawColumn(frame, metrics, surface, lines[line], static_cast<int>(line), x, cw, mergePicture);
    x += cw + gap;
  }
}
