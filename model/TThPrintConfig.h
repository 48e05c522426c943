// The print settings and their file print.dat.
#pragma once

#include <cstdint>
#include <string>

class TThPrintConfig {
 public:
  // Reads the fields in file order straight into the record: a missing file changes nothing, a
  // damaged one leaves the fields after the damage as they were. Both report false then.
  bool LoadFromFile(const std::string& path);
  // Writes without ever destroying the previous file: a failed save keeps it.
  bool SaveToFile(const std::string& path) const;
  const std::string& LastError() const { return m_lastError; }

  std::string PrinterName;  // code page 932, as the system lists the printer
  bool ContainBGImage = true;
  std::int32_t PrintNum = 1;   // copies
  double PrintPosLeft = 0;     // mm
  double PrintPosTop = 0;      // mm

 private:
  mutable std::string m_lastError;
};
