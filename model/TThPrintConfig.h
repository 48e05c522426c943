// The print settings and their file print.dat.
#pragma once

#include "common/Cp932Text.h"
#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include <cstdint>
#include <string>

class TThPrintConfig {
 public:
  // The ranges the print dialog offers; a loaded file is brought into them, so that what the
  // dialog shows is what a job uses.
  static constexpr std::int32_t MinCopies = 1;
  static constexpr std::int32_t MaxCopies = 99;
  static constexpr double LargestOffset = 1000;  // mm either way: beyond it the sheet is off every page

  // Reads the fields in file order straight into the record: a missing file changes nothing, a
  // damaged one leaves the fields after the damage as they were. Both report false then. What is
  // read is brought into the ranges above.
  bool LoadFromFile(const LocalPath& path);
  // Writes without ever destroying the previous file: a failed save keeps it.
  bool SaveToFile(const LocalPath& path) const;
  const Utf8Text& LastError() const { return m_lastError; }

  Cp932Text PrinterName;  // as the system lists the printer
  bool ContainBGImage = true;
  std::int32_t PrintNum = 1;  // copies
  double PrintPosLeft = 0;    // mm
  double PrintPosTop = 0;     // mm

 private:
  void keepInRange();

  mutable Utf8Text m_lastError;
};
