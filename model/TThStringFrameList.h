// The ordered list of a document's string frames, owning them.
#pragma once

#include "model/TThStringFrame.h"

class StreamReader;
class StreamWriter;
class TThNoshiCsv;

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Insertion order is the order of drawing, of the document file and of FindByKind's search.
class TThStringFrameList {
 public:
  int Add(std::unique_ptr<TThStringFrame> frame);
  // Null for an index out of range.
  TThStringFrame* Items(int index) const;
  int Count() const;
  // Destroys every frame, from the last to the first.
  void Clear();
  TThStringFrame* FindByKind(std::uint8_t kind) const;
  void SetPositionFixedAll(bool value);
  // Each sets one field on every frame: the apply-to-all choices of the settings and the edit dialog.
  void SetFontNameAll(const Cp932Text& fontName);
  void SetLineSpaceAll(std::int32_t lineSpace);
  void SetFontBoldAll(bool bold);
  void SetFontColorAll(std::uint32_t color);
  // Puts a CSV row into the frames Title to NameRight; when saved is given their texts go into it
  // first. The Post frame is never touched.
  void ApplyCsvRow(const TThNoshiCsv& row, TThNoshiCsv* saved);

  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;

 private:
  std::vector<std::unique_ptr<TThStringFrame>> m_frames;
};
