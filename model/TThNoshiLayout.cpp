// The five layout percentages that drive the automatic placement of the frames.
#include "model/TThNoshiLayout.h"

#include "model/StreamReader.h"
#include "model/StreamWriter.h"

TThNoshiLayout::TThNoshiLayout() { ResetDefaults(); }

// Each default is a percent of the sheet's width or height, as the header notes.
void TThNoshiLayout::ResetDefaults() {
  HorizontalSpacePercentage = 4;
  CenterMarginPercentage = 10;
  UpDownMarginPercentage = 10;
  PostPercentage = 14;
  NamePercentage = 25;
}

bool TThNoshiLayout::LoadFromStream(StreamReader& stream) {
  // The && chain stops at the first failed read. Fields before it keep what was read, and later
  // fields keep their previous values.
  return stream.ReadInt32(HorizontalSpacePercentage) && stream.ReadInt32(CenterMarginPercentage) &&
         stream.ReadInt32(UpDownMarginPercentage) && stream.ReadInt32(PostPercentage) &&
         stream.ReadInt32(NamePercentage);
}

bool TThNoshiLayout::SaveToStream(StreamWriter& stream) const {
  // Writes in the same order as LoadFromStream reads.
  stream.WriteInt32(HorizontalSpacePercentage);
  stream.WriteInt32(CenterMarginPercentage);
  stream.WriteInt32(UpDownMarginPercentage);
  stream.WriteInt32(PostPercentage);
  stream.WriteInt32(NamePercentage);
  // Failed is the shared stream's flag, so this reports failures from any earlier write to the
  // stream too.
  return !stream.Failed();
}
