// The sheet the frames are laid on.
#include "model/TThPaperConfig.h"

#include "model/StreamReader.h"
#include "model/StreamWriter.h"

// Reads in SaveToStream's order; the first failed read stops the chain and leaves the later fields
// unchanged.
bool TThPaperConfig::LoadFromStream(StreamReader& stream) {
  return stream.ReadString(PaperName) && stream.ReadDouble(PaperWidth) && stream.ReadDouble(PaperHeight);
}

// Only the writer's Failed state after the last write is reported.
bool TThPaperConfig::SaveToStream(StreamWriter& stream) const {
  stream.WriteString(PaperName);
  stream.WriteDouble(PaperWidth);
  stream.WriteDouble(PaperHeight);
  return !stream.Failed();
}
