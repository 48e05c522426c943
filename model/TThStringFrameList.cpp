// The ordered list of a document's string frames, owning them.
#include "model/TThStringFrameList.h"

int TThStringFrameList::Add(std::unique_ptr<TThStringFrame> frame) {
  m_frames.push_back(std::move(frame));
  return Count() - 1;
}

TThStringFrame* TThStringFrameList::Items(int index) const {
  return m_frames.at(static_cast<std::size_t>(index)).get();
}

int TThStringFrameList::Count() const { return static_cast<int>(m_frames.size()); }

void TThStringFrameList::Clear() {
  while (!m_frames.empty()) m_frames.pop_back();
}

TThStringFrame* TThStringFrameList::FindByKind(std::uint8_t kind) const {
  for (const auto& frame : m_frames)
    if (frame->FrameKind == kind) return frame.get();
  return nullptr;
}

void TThStringFrameList::SetPositionFixedAll(bool value) {
  for (const auto& frame : m_frames) frame->PositionFixed = value;
}
