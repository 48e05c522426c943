// The ordered list of a document's string frames, owning them.
#pragma once

#include "model/TThStringFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

// Insertion order is the order of drawing, of the document file and of FindByKind's search.
class TThStringFrameList {
 public:
  int Add(std::unique_ptr<TThStringFrame> frame);
  TThStringFrame* Items(int index) const;
  int Count() const;
  // Destroys every frame, from the last to the first.
  void Clear();
  TThStringFrame* FindByKind(std::uint8_t kind) const;
  void SetPositionFixedAll(bool value);

 private:
  std::vector<std::unique_ptr<TThStringFrame>> m_frames;
};
