// The ordered list of a document's string frames, owning them.
#include "model/TThStringFrameList.h"

#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThNoshiCsv.h"

namespace {
// The smallest frame record: its fixed-width fields and three empty strings.
constexpr std::size_t MinimumFrameRecordSize = 60;
}  // namespace

int TThStringFrameList::Add(std::unique_ptr<TThStringFrame> frame) {
  m_frames.push_back(std::move(frame));
  // The new frame's index is the count before the add.
  return Count() - 1;
}

TThStringFrame* TThStringFrameList::Items(int index) const {
  // A negative index fails the int check before any size_t conversion, so it gives null.
  return index >= 0 && index < Count() ? m_frames[static_cast<std::size_t>(index)].get() : nullptr;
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

void TThStringFrameList::ApplyCsvRow(const TThNoshiCsv& row, TThNoshiCsv* saved) {
  // Kinds 1 to 6 are Title to NameRight, so Post (7) is skipped; this pass records all six texts
  // before the next pass changes any.
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::NameRight; ++kind) {
    TThStringFrame* frame = FindByKind(kind);
    // A kind with no frame is saved as empty text.
    if (saved) saved->Text(kind) = frame ? frame->Content : Cp932Text();
  }
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::NameRight; ++kind)
    if (TThStringFrame* frame = FindByKind(kind)) frame->Content = row.Text(kind);
}

bool TThStringFrameList::LoadFromStream(StreamReader& stream) {
  // Emptied first, so a failed load leaves only the frames read so far.
  Clear();
  std::int32_t count = 0;
  // The 60-byte minimum is 48 fixed bytes plus 12 for three empty strings; count is passed to
  // CanHold with that size.
  if (!stream.ReadInt32(count) || !stream.CanHold(count, MinimumFrameRecordSize)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    // Kept whatever its reader reports: a damaged record still yields a frame.
    auto frame = std::make_unique<TThStringFrame>(0);
    const bool read = frame->LoadFromStream(stream);
    Add(std::move(frame));
    // Stops at the first bad record; that frame is already in the list.
    if (!read) return false;
  }
  return true;
}

bool TThStringFrameList::SaveToStream(StreamWriter& stream) const {
  stream.WriteInt32(Count());
  // Each frame's own result is ignored; the stream's Failed state at the end reports any failure.
  for (const auto& frame : m_frames) frame->SaveToStream(stream);
  return !stream.Failed();
}

void TThStringFrameList::SetFontNameAll(const Cp932Text& fontName) {
  for (const auto& frame : m_frames) frame->FontName = fontName;
}

void TThStringFrameList::SetLineSpaceAll(std::int32_t lineSpace) {
  for (const auto& frame : m_frames) frame->LineSpace = lineSpace;
}

void TThStringFrameList::SetFontBoldAll(bool bold) {
  for (const auto& frame : m_frames) frame->FontBold = bold;
}

void TThStringFrameList::SetFontColorAll(std::uint32_t color) {
  for (const auto& frame : m_frames) frame->FontColor = color;
}
