// A copy of some parts of a document, to compare with it later or to put back into it.
#include "model/DocumentSnapshot.h"

#include "model/TThNoshiManager.h"

#include <memory>

// Copies each part named in parts from the document; fields of other parts keep what an earlier
// Take gave them. The CSV background number is taken under both Background and CsvTable, so asking
// for either part captures it.
void DocumentSnapshot::Take(const TThNoshiManager& document, DocumentParts parts) {
  if (parts & DocumentPart::Frames) {
    m_frames.clear();
    // Each frame is dereferenced and copied by value, so later edits to the document's frames do
    // not reach the snapshot.
    for (int i = 0; i < document.StringFrames.Count(); ++i) m_frames.push_back(*document.StringFrames.Items(i));
  }
  if (parts & DocumentPart::DrawMode) m_drawMode = document.DrawMode;
  if (parts & DocumentPart::Background) {
    m_backGroundImageNo = document.BackGroundImageNo;
    m_csvBackGroundImageNo = document.CsvManager.BackGroundImageNo;
    m_picture = document.Picture;
  }
  if (parts & DocumentPart::Layout) {
    m_layout = document.Layout;
    m_paper = document.PaperConfig;
  }
  // The columns and current row are taken with the table as well as on their own, so that
  // RestoreInto can set them again after it has replaced the lines.
  if (parts & (DocumentPart::CsvColumns | DocumentPart::CsvTable)) {
    m_columns = document.CsvManager.Columns();
    m_currentLine = document.CsvManager.CurrentLine;
  }
  if (parts & DocumentPart::CsvTable) {
    m_lines = document.CsvManager.Lines;
    m_autoRebuild = document.CsvManager.AutoRebuild;
    m_csvBackGroundImageNo = document.CsvManager.BackGroundImageNo;
  }
}

// Follows the same part-by-part rules as Take, reading from another snapshot instead of a
// document, so both ways of filling a snapshot hold the same fields for the same parts.
void DocumentSnapshot::TakeFrom(const DocumentSnapshot& other, DocumentParts parts) {
  if (parts & DocumentPart::Frames) m_frames = other.m_frames;
  if (parts & DocumentPart::DrawMode) m_drawMode = other.m_drawMode;
  if (parts & DocumentPart::Background) {
    m_backGroundImageNo = other.m_backGroundImageNo;
    m_csvBackGroundImageNo = other.m_csvBackGroundImageNo;
    m_picture = other.m_picture;
  }
  if (parts & DocumentPart::Layout) {
    m_layout = other.m_layout;
    m_paper = other.m_paper;
  }
  if (parts & (DocumentPart::CsvColumns | DocumentPart::CsvTable)) {
    m_columns = other.m_columns;
    m_currentLine = other.m_currentLine;
  }
  if (parts & DocumentPart::CsvTable) {
    m_lines = other.m_lines;
    m_autoRebuild = other.m_autoRebuild;
    m_csvBackGroundImageNo = other.m_csvBackGroundImageNo;
  }
}

void DocumentSnapshot::RestoreInto(TThNoshiManager& document, DocumentParts parts) const {
  if (parts & DocumentPart::Frames) {
    TThStringFrameList& frames = document.StringFrames;
    if (frames.Count() == static_cast<int>(m_frames.size())) {
      for (int i = 0; i < frames.Count(); ++i) *frames.Items(i) = m_frames[i];
    } else {
      frames.Clear();
      for (const TThStringFrame& frame : m_frames) frames.Add(std::make_unique<TThStringFrame>(frame));
    }
  }
  if (parts & DocumentPart::DrawMode) document.DrawMode = m_drawMode;
  if (parts & DocumentPart::Background) {
    document.BackGroundImageNo = m_backGroundImageNo;
    document.CsvManager.BackGroundImageNo = m_csvBackGroundImageNo;
    document.Picture = m_picture;
  }
  if (parts & DocumentPart::Layout) {
    document.Layout = m_layout;
    document.PaperConfig = m_paper;
  }
  // The lines go back before RestoreColumns is called, so RestoreColumns runs against the restored
  // table rather than the old one.
  if (parts & DocumentPart::CsvTable) {
    document.CsvManager.Lines = m_lines;
    document.CsvManager.AutoRebuild = m_autoRebuild;
    document.CsvManager.BackGroundImageNo = m_csvBackGroundImageNo;
  }
  // Both the CsvColumns and the CsvTable parts end here. For example, restoring only CsvTable
  // still puts back the columns and the current row taken with it.
  if (parts & (DocumentPart::CsvColumns | DocumentPart::CsvTable))
    document.CsvManager.RestoreColumns(m_columns, m_currentLine);
}

// The current row is where the user looks, not a change of the document.
bool DocumentSnapshot::SameAs(const DocumentSnapshot& other, DocumentParts parts) const {
  // Columns are compared for either CSV part, matching what Take copies. Two snapshots that differ
  // only in m_currentLine still compare equal.
  const bool columns = parts & (DocumentPart::CsvColumns | DocumentPart::CsvTable);
  // Each clause holds by itself when its part is not asked for, so SameAs with parts 0 is always
  // true.
  return (!(parts & DocumentPart::Frames) || m_frames == other.m_frames) &&
         (!(parts & DocumentPart::DrawMode) || m_drawMode == other.m_drawMode) &&
         (!(parts & DocumentPart::Background) ||
          (m_backGroundImageNo == other.m_backGroundImageNo &&
           m_csvBackGroundImageNo == other.m_csvBackGroundImageNo && m_picture == other.m_picture)) &&
         (!(parts & DocumentPart::Layout) || (m_layout == other.m_layout && m_paper == other.m_paper)) &&
         (!columns || m_columns == other.m_columns) &&
         (!(parts & DocumentPart::CsvTable) || (m_lines == other.m_lines && m_autoRebuild == other.m_autoRebuild &&
                                                m_csvBackGroundImageNo == other.m_csvBackGroundImageNo));
}
