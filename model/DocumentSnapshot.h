// A copy of some parts of a document, to compare with it later or to put back into it.
#pragma once

#include "model/DocumentPart.h"
#include "model/TThNoshiLayout.h"
#include "model/TThPaperConfig.h"
#include "model/TThPicture.h"
#include "model/TThStringFrame.h"
#include "model/TThStringList.h"

#include <array>
#include <cstdint>
#include <vector>

class TThNoshiManager;

// Holds only the parts it took; the others keep what an earlier Take gave them.
class DocumentSnapshot {
 public:
  DocumentSnapshot() = default;
  DocumentSnapshot(const TThNoshiManager& document, DocumentParts parts) { Take(document, parts); }

  void Take(const TThNoshiManager& document, DocumentParts parts);
  // Takes parts from another snapshot, leaving out the large parts that were not asked for.
  void TakeFrom(const DocumentSnapshot& other, DocumentParts parts);
  // Puts parts back into document. Frames are assigned in place while their number is the same, so
  // that a frame someone points at stays that frame.
  void RestoreInto(TThNoshiManager& document, DocumentParts parts) const;
  // Whether parts are the same in both snapshots.
  bool SameAs(const DocumentSnapshot& other, DocumentParts parts) const;

 private:
  std::vector<TThStringFrame> m_frames;
  std::uint8_t m_drawMode = 0;
  std::int32_t m_backGroundImageNo = 0;
  std::int32_t m_csvBackGroundImageNo = -1;  // the CSV block carries it too, and clearing the table resets it
  TThPicture m_picture;
  TThNoshiLayout m_layout;
  TThPaperConfig m_paper;
  std::array<std::int32_t, 6> m_columns{};
  std::int32_t m_currentLine = -1;
  TThStringList m_lines;
  bool m_autoRebuild = true;
};
