// The print settings and their file print.dat.
#include "model/TThPrintConfig.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* PrintConfigHeader = "NOSHI_PRINT_CONFIG";
}

bool TThPrintConfig::LoadFromFile(const LocalPath& path) {
  std::string data;
  // A file that cannot be read fails here, before any field changes.
  if (!ReadWholeFile(path, data, m_lastError, MaxSettingsFileBytes)) return false;
  StreamReader stream(data);
  // Reads straight into the fields; the chain stops at the first failed read.
  const bool read = stream.ReadFileHeader() && stream.ReadString(PrinterName) && stream.ReadBool(ContainBGImage) &&
                    stream.ReadInt32(PrintNum) && stream.ReadDouble(PrintPosLeft) && stream.ReadDouble(PrintPosTop);
  m_lastError = stream.Error();
  // Runs on failure too, so fields read before the damage still end up in range.
  keepInRange();
  return read;
}

void TThPrintConfig::keepInRange() {
  PrintNum = std::clamp(PrintNum, MinCopies, MaxCopies);
  for (double* offset : {&PrintPosLeft, &PrintPosTop})
    *offset = std::isfinite(*offset) ? std::clamp(*offset, -LargestOffset, LargestOffset) : 0;
}

bool TThPrintConfig::SaveToFile(const LocalPath& path) const {
  StreamWriter stream;
  stream.WriteFileHeader(PrintConfigHeader);
  stream.WriteString(PrinterName);
  stream.WriteBool(ContainBGImage);
  stream.WriteInt32(PrintNum);
  stream.WriteDouble(PrintPosLeft);
  stream.WriteDouble(PrintPosTop);
  // Checked before the file is touched, so a record the writer could not hold never replaces
  // print.dat.
  if (stream.Failed()) {
    m_lastError = Utf8Text("設定が大きすぎて保存できません");
    return false;
  }
  return ReplaceFileContents(path, stream.Buffer(), m_lastError);
}
