// A string frame: one block of vertical text on the sheet with its font, ink and placement.
#pragma once

#include "common/Cp932Text.h"

#include <cstdint>

class StreamReader;
class StreamWriter;

// The seven roles a frame plays on the sheet; every document holds one frame of each.
namespace FrameKind {
enum : std::uint8_t { Title = 1, TitleLeft = 2, TitleRight = 3, Name = 4, NameLeft = 5, NameRight = 6, Post = 7 };
}

// Placement of the characters along a column.
namespace FontLayout {
enum : std::uint8_t { Top = 0, Center = 1, Bottom = 2, Equal = 3 };
}

// "@ＭＳ 明朝" in code page 932: the face every new frame starts with.
inline constexpr const char* DefaultFrameFontName = "@\x82\x6C\x82\x72 \x96\xBE\x92\xA9";

// A plain record; the fields are declared in the order the document file stores them.
// Lines of text are separated by CR LF.
class TThStringFrame {
 public:
  explicit TThStringFrame(std::uint8_t frameKind);

  // The frame record: 48 bytes of fixed-width fields plus the three strings.
  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;
  bool operator==(const TThStringFrame&) const = default;

  Cp932Text MergeString;
  std::uint8_t FrameKind;
  double Left = 0;              // mm from the sheet's left edge
  double Top = 0;               // mm from the sheet's top edge
  double Width = 0;             // mm
  double Height = 0;            // mm
  std::uint32_t FontColor = 0;  // 0x00BBGGRR
  std::int32_t LineSpace = 0;   // extra column gap, percent of the advance of "あ"
  std::uint8_t FontLayout = FontLayout::Equal;
  Cp932Text FontName{DefaultFrameFontName};
  std::int32_t FontSize = 20;  // points; the largest size used
  Cp932Text Content;
  bool FontBold = false;
  bool PositionFixed = false;  // moved by hand: automatic placement keeps Left and Top
};
