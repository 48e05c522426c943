// A string frame: one block of vertical text on the sheet with its font, ink and placement.
#include "model/TThStringFrame.h"

#include "model/StreamReader.h"
#include "model/StreamWriter.h"

// Every other field starts at its declared default.
TThStringFrame::TThStringFrame(std::uint8_t frameKind) : FrameKind(frameKind) {}

bool TThStringFrame::LoadFromStream(StreamReader& stream) {
  // Same field order as SaveToStream; the first failed read stops the chain and leaves the later
  // fields unchanged.
  return stream.ReadString(MergeString) && stream.ReadByte(FrameKind) && stream.ReadDouble(Left) &&
         stream.ReadDouble(Top) && stream.ReadDouble(Width) && stream.ReadDouble(Height) &&
         stream.ReadUInt32(FontColor) && stream.ReadInt32(LineSpace) && stream.ReadByte(FontLayout) &&
         stream.ReadString(FontName) && stream.ReadInt32(FontSize) && stream.ReadString(Content) &&
         stream.ReadBool(FontBold) && stream.ReadBool(PositionFixed);
}

bool TThStringFrame::SaveToStream(StreamWriter& stream) const {
  // Fixed-width part: byte 1 + four doubles 32 + 4 + 4 + byte 1 + 4 + two bools 2 = 48 bytes, as
  // the header states.
  stream.WriteString(MergeString);
  stream.WriteByte(FrameKind);
  stream.WriteDouble(Left);
  stream.WriteDouble(Top);
  stream.WriteDouble(Width);
  stream.WriteDouble(Height);
  stream.WriteUInt32(FontColor);
  stream.WriteInt32(LineSpace);
  stream.WriteByte(FontLayout);
  stream.WriteString(FontName);
  stream.WriteInt32(FontSize);
  stream.WriteString(Content);
  stream.WriteBool(FontBold);
  stream.WriteBool(PositionFixed);
  // Single writes go unchecked; the writer's Failed state after the last one is the result.
  return !stream.Failed();
}
