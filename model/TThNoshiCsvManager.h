// The CSV table of a document: its records, the column chosen for each CSV-fed frame, its rows.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include "model/TThNoshiCsv.h"
#include "model/TThStringList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StreamReader;
class StreamWriter;

// Has one row per record of Lines, built with the column choices of the last rebuild, and the
// current line that merge printing steps through. The rows of the records are made when they are
// asked for, from the record and the columns kept at the rebuild, so that a table of millions of
// lines holds no more than its text; rows added by Add are kept as they are, after them.
class TThNoshiCsvManager {
 public:
  TThNoshiCsvManager();

  // Empties the lines, the rows and EmptyRow; every choice back to none, AutoRebuild on.
  void Reset();

  // Destroys the rows, from the last to the first.
  void Clear();
  int Add(std::unique_ptr<TThNoshiCsv> row);
  int Count() const { return m_recordRows + static_cast<int>(m_addedRows.size()); }
  // Null for an index out of range. A record's row is made afresh: the pointer is valid until the
  // next call of Items or CurrentRow.
  TThNoshiCsv* Items(int index) const;

  // 0-based column feeding each frame, -1 for none.
  std::int32_t ColumnTitle() const { return m_columns[0]; }
  std::int32_t ColumnTitleLeft() const { return m_columns[1]; }
  std::int32_t ColumnTitleRight() const { return m_columns[2]; }
  std::int32_t ColumnName() const { return m_columns[3]; }
  std::int32_t ColumnNameLeft() const { return m_columns[4]; }
  std::int32_t ColumnNameRight() const { return m_columns[5]; }
  // Each stores its choice and, when AutoRebuild is set, rebuilds the rows; CurrentLine stays.
  void SetColumnTitle(std::int32_t column) { SetColumn(0, column); }
  void SetColumnTitleLeft(std::int32_t column) { SetColumn(1, column); }
  void SetColumnTitleRight(std::int32_t column) { SetColumn(2, column); }
  void SetColumnName(std::int32_t column) { SetColumn(3, column); }
  void SetColumnNameLeft(std::int32_t column) { SetColumn(4, column); }
  void SetColumnNameRight(std::int32_t column) { SetColumn(5, column); }
  // All six choices in frame order, and putting them back with the row that was current.
  const std::array<std::int32_t, 6>& Columns() const { return m_columns; }
  void RestoreColumns(const std::array<std::int32_t, 6>& columns, std::int32_t currentLine);

  // Replaces the lines by the records of the file at path, rebuilds the rows and goes to the first;
  // the column choices stay. The file is Shift-JIS, or UTF-8 or UTF-16 brought to Shift-JIS
  // (CsvFileTextToSjis). On any failure the table is unchanged and LastError says why.
  [[nodiscard]] bool LoadCsvFile(const LocalPath& path);
  // Why the last LoadCsvFile failed, for the window to show.
  const Utf8Text& LastError() const { return m_lastError; }

  void RebuildRows();
  void First();
  void Last();
  void Next();
  void Prev();
  // The row at CurrentLine, or EmptyRow when CurrentLine is out of range; valid as Items' rows.
  const TThNoshiCsv& CurrentRow() const;
  // The largest number of fields in any line; 0 when there are none.
  int MaxColumnCount() const;

  // The CSV block of the document file. The reader always ends with the rows rebuilt and the first
  // one current; the lines are replaced only when all of them were read.
  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;

  std::int32_t CurrentLine = -1;
  bool AutoRebuild = true;
  TThStringList Lines;
  // The document's background image number, kept here so that the CSV block carries it.
  std::int32_t BackGroundImageNo = -1;
  // What CurrentRow gives when there is no current row; its texts stay empty.
  TThNoshiCsv EmptyRow;

 private:
  void SetColumn(std::size_t frameIndex, std::int32_t column);

  // Columns in frame order Title, TitleLeft, TitleRight, Name, NameLeft, NameRight.
  std::array<std::int32_t, 6> m_columns;
  // The rows of the records as the last rebuild made them: how many, and from which columns.
  int m_recordRows = 0;
  std::array<std::int32_t, 6> m_rowColumns;
  std::vector<std::unique_ptr<TThNoshiCsv>> m_addedRows;
  mutable TThNoshiCsv m_madeRow;  // the record's row Items made last
  Utf8Text m_lastError;
};
