// The basic settings and their file basic.dat.
#pragma once

#include "common/Cp932Text.h"
#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include <cstdint>
#include <string>

class TThBasicConfig {
 public:
  // documentsFolder is the user's documents folder as the file stores folders, code page 932
  // text; empty when it cannot be held. The default save folder lies below it.
  explicit TThBasicConfig(Cp932Text documentsFolder);

  void ResetDefaults();
  // The ink after color in the cycle happy → sad → etc → happy, as the ink buttons step.
  std::uint32_t NextFontColor(std::uint32_t color) const;
  // The documents folder followed by "Kelvane/"; empty when no documents folder was given.
  Cp932Text DefaultSaveDir() const;

  // Reads the fields in file order straight into the record: a missing file changes nothing, a
  // damaged one leaves the fields after the damage as they were. Both report false then. What is
  // read is brought into the ranges the dialogs offer (line spacing -100 to 100 in steps of 10,
  // colours of 24 bits).
  bool LoadFromFile(const LocalPath& path);
  // Writes without ever destroying the previous file: a failed save keeps it.
  bool SaveToFile(const LocalPath& path) const;
  const Utf8Text& LastError() const { return m_lastError; }

  // Folders and files are kept as code page 932 text, as the file stores them.
  Cp932Text BaseSaveDir;
  Cp932Text StartUpFilePath;
  bool UseStartUpFile = false;
  bool UseConvertHan2Zen = true;
  Cp932Text FontName;
  std::int32_t LineSpace = 0;
  bool FontBold = false;
  std::uint32_t FontColorHappy = 0;  // 0x00BBGGRR
  std::uint32_t FontColorSad = 0;
  std::uint32_t FontColorEtc = 0;

 private:
  void keepInRange();

  Cp932Text m_documentsFolder;
  mutable Utf8Text m_lastError;
};
