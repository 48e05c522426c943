// A template: a background image paired with the title it puts into the Title frame.
#include "model/TThTemplate.h"

#include "model/StreamReader.h"
#include "model/StreamWriter.h"

bool TThTemplate::LoadFromStream(StreamReader& stream) {
  return stream.ReadInt32(BackGroundImageNo) && stream.ReadString(Title);
}

bool TThTemplate::SaveToStream(StreamWriter& stream) const {
  stream.WriteInt32(BackGroundImageNo);
  stream.WriteString(Title);
  return !stream.Failed();
}
