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
  m_rowColumns.fill(-1);
}

void TThNoshiCsvManager::Clear() {
  m_recordRows = 0;
  while (!m_addedRows.empty()) m_addedRows.pop_back();
}

int TThNoshiCsvManager::Add(std::unique_ptr<TThNoshiCsv> row) {
  m_addedRows.push_back(std::move(row));
  return Count() - 1;
}

TThNoshiCsv* TThNoshiCsvManager::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  if (index >= m_recordRows) return m_addedRows[static_cast<std::size_t>(index - m_recordRows)].get();
  for (std::size_t frame = 0; frame < m_rowColumns.size(); ++frame)
    m_madeRow.Texts[frame] = Lines.Field(index, m_rowColumns[frame]);
  return &m_madeRow;
}

void TThNoshiCsvManager::SetColumn(std::size_t frameIndex, std::int32_t column) {
  m_columns[frameIndex] = column;
  if (AutoRebuild) RebuildRows();
}

bool TThNoshiCsvManager::LoadCsvFile(const LocalPath& path) {
  try {
    // Everything is built aside and swapped in at the end, so that a failure leaves the table as it was.
    Cp932Text text;
    Utf8Text error;
    {
      std::string bytes;
      if (!ReadWholeFile(path, bytes, error, MaxCsvFileBytes)) {
        m_lastError = Utf8Text("CSVファイルを読み込めません（" + error.bytes() + "）");
        return false;
      }
      // The file's bytes go as soon as their text is made: at most two copies at a time.
      if (!CsvFileTextToSjis(bytes, text, error)) {
        m_lastError = error;
        return false;
      }
    }
    TThStringList lines;
    lines.SetTextStr(text.view());
    Lines = std::move(lines);
    RebuildRows();
    First();
    m_lastError.clear();
    return true;
  } catch (const std::bad_alloc&) {
    m_lastError = Utf8Text("CSVファイルが大きすぎて読み込めません");
    return false;
  }
}

void TThNoshiCsvManager::RestoreColumns(const std::array<std::int32_t, 6>& columns, std::int32_t currentLine) {
  m_columns = columns;
  RebuildRows();
  CurrentLine = currentLine;
}

void TThNoshiCsvManager::RebuildRows() {
  Clear();
  m_recordRows = Lines.Count();
  m_rowColumns = m_columns;
}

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
