// The CSV table of a document: its records, the column chosen for each CSV-fed frame, its rows.
#include "model/TThNoshiCsvManager.h"

#include "model/CsvFileText.h"
#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"

#include <algorithm>
#include <new>

namespace {
// A stored line is at least its 32-bit length.
constexpr std::size_t MinimumLineSize = 4;
}  // namespace

TThNoshiCsvManager::TThNoshiCsvManager() { Reset(); }

void TThNoshiCsvManager::Reset() {
  Clear();
  Lines.Clear();
  EmptyRow.Reset();
  CurrentLine = -1;
  AutoRebuild = true;
  BackGroundImageNo = -1;
  m_columns.fill(-1);
}

void TThNoshiCsvManager::Clear() {
  while (!m_rows.empty()) m_rows.pop_back();
}

int TThNoshiCsvManager::Add(std::unique_ptr<TThNoshiCsv> row) {
  m_rows.push_back(std::move(row));
  return Count() - 1;
}

TThNoshiCsv* TThNoshiCsvManager::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return m_rows[static_cast<std::size_t>(index)].get();
}

void TThNoshiCsvManager::SetColumn(std::size_t frameIndex, std::int32_t column) {
  m_columns[frameIndex] = column;
  if (AutoRebuild) RebuildRows();
}

bool TThNoshiCsvManager::LoadCsvFile(const std::string& path) {
  try {
    // Everything is built aside and swapped in at the end, so that a failure leaves the table as it was.
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error, MaxCsvFileBytes)) {
      m_lastError = "CSVファイルを読み込めません（" + error + "）";
      return false;
    }
    std::string text;
    if (!CsvFileTextToSjis(bytes, text, error)) {
      m_lastError = error;
      return false;
    }
    TThStringList lines;
    lines.SetTextStr(text);
    Rows rows = BuildRows(lines);
    Lines = std::move(lines);
    ReplaceRows(std::move(rows));
    First();
    m_lastError.clear();
    return true;
  } catch (const std::bad_alloc&) {
    m_lastError = "CSVファイルが大きすぎて読み込めません";
    return false;
  }
}

TThNoshiCsvManager::Rows TThNoshiCsvManager::BuildRows(const TThStringList& lines) const {
  Rows rows;
  rows.reserve(static_cast<std::size_t>(lines.Count()));
  for (int i = 0; i < lines.Count(); ++i) {
    auto row = std::make_unique<TThNoshiCsv>();
    for (std::size_t frame = 0; frame < m_columns.size(); ++frame) row->Texts[frame] = lines.Field(i, m_columns[frame]);
    rows.push_back(std::move(row));
  }
  return rows;
}

void TThNoshiCsvManager::ReplaceRows(Rows rows) {
  Clear();
  m_rows = std::move(rows);
}

void TThNoshiCsvManager::RebuildRows() { ReplaceRows(BuildRows(Lines)); }

void TThNoshiCsvManager::First() { CurrentLine = Count() > 0 ? 0 : -1; }

void TThNoshiCsvManager::Last() { CurrentLine = Count() - 1; }

// Both compare before stepping, so that a CurrentLine set from outside cannot overflow.
void TThNoshiCsvManager::Next() {
  if (Count() == 0) {
    CurrentLine = -1;
    return;
  }
  CurrentLine = CurrentLine >= Count() - 1 ? 0 : CurrentLine + 1;
}

void TThNoshiCsvManager::Prev() {
  if (Count() == 0) {
    CurrentLine = -1;
    return;
  }
  CurrentLine = CurrentLine <= 0 ? Count() - 1 : CurrentLine - 1;
}

const TThNoshiCsv& TThNoshiCsvManager::CurrentRow() const {
  const TThNoshiCsv* row = Items(CurrentLine);
  return row ? *row : EmptyRow;
}

int TThNoshiCsvManager::MaxColumnCount() const {
  int most = 0;
  for (int i = 0; i < Lines.Count(); ++i) most = std::max(most, Lines.FieldCount(i));
  return most;
}

bool TThNoshiCsvManager::LoadFromStream(StreamReader& stream) {
  Clear();
  std::int32_t lineCount = 0;
  bool read = stream.ReadBool(AutoRebuild) && stream.ReadInt32(BackGroundImageNo);
  for (std::int32_t& column : m_columns) read = read && stream.ReadInt32(column);
  read = read && stream.ReadInt32(lineCount) && stream.CanHold(lineCount, MinimumLineSize);
  TThStringList lines;
  for (std::int32_t i = 0; read && i < lineCount; ++i) {
    std::string line;
    read = stream.ReadString(line);
    if (read) lines.Add(std::move(line));
  }
  // A list cut short by a damaged file is not the file's CSV data; the lines held before stay.
  if (read) Lines = std::move(lines);
  RebuildRows();
  First();
  return read;
}

bool TThNoshiCsvManager::SaveToStream(StreamWriter& stream) const {
  stream.WriteBool(AutoRebuild);
  stream.WriteInt32(BackGroundImageNo);
  for (const std::int32_t column : m_columns) stream.WriteInt32(column);
  stream.WriteInt32(Lines.Count());
  for (int i = 0; i < Lines.Count(); ++i) stream.WriteString(Lines.Strings(i));
  return !stream.Failed();
}
