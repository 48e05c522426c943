// The five layout percentages that drive the automatic placement of the frames.
#pragma once

#include <cstdint>

class StreamReader;
class StreamWriter;

class TThNoshiLayout {
 public:
  TThNoshiLayout();
  void ResetDefaults();
  // The five fields as signed 32-bit values, 20 bytes.
  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;
  bool operator==(const TThNoshiLayout&) const = default;

  std::int32_t HorizontalSpacePercentage;  // gap beside a centre frame, percent of sheet width
  std::int32_t CenterMarginPercentage;     // margin at the section boundary, percent of sheet height
  std::int32_t UpDownMarginPercentage;     // margin at top and bottom, percent of sheet height
  std::int32_t PostPercentage;             // Post height when it has text, percent of sheet height
  std::int32_t NamePercentage;             // Name height when the Post has text, percent of sheet height
};
