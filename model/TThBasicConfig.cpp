// The basic settings and their file basic.dat.
#include "model/TThBasicConfig.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThStringFrame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr const char* BasicConfigHeader = "NOSHI_BASIC_CONFIG";
// In the 0x00BBGGRR layout the low byte is red, so 0x0000FF is pure red.
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Grey = 0xA0A0A0;
constexpr std::uint32_t Red = 0x0000FF;
}  // namespace

TThBasicConfig::TThBasicConfig(Cp932Text documentsFolder) : m_documentsFolder(std::move(documentsFolder)) {
  ResetDefaults();
}

void TThBasicConfig::ResetDefaults() {
  BaseSaveDir = DefaultSaveDir();
  StartUpFilePath.clear();
  UseStartUpFile = false;
  UseConvertHan2Zen = true;
  FontName = Cp932Text(DefaultFrameFontName);
  LineSpace = 0;
  FontBold = false;
  FontColorHappy = Black;
  FontColorSad = Grey;
  FontColorEtc = Red;
}

// Counts how often color appears among the three inks. If it matches none, the first ink is
// returned. If it matches one, the next ink is returned, wrapping round: for etc at index 2, (2 +
// 1) % 3 = 0 gives happy. If two inks share the colour, the one ink that differs is returned. If
// all three share it, color itself is returned.
std::uint32_t TThBasicConfig::NextFontColor(std::uint32_t color) const {
  const std::array<std::uint32_t, 3> inks = {FontColorHappy, FontColorSad, FontColorEtc};
  switch (std::count(inks.begin(), inks.end(), color)) {
    case 0:
      return FontColorHappy;
    case 1:
      return inks[(static_cast<std::size_t>(std::find(inks.begin(), inks.end(), color) - inks.begin()) + 1) % 3];
    case 2:
      return *std::find_if(inks.begin(), inks.end(), [color](std::uint32_t ink) { return ink != color; });
    default:
      return color;
  }
}

Cp932Text TThBasicConfig::DefaultSaveDir() const {
  // Without a documents folder there is no default, rather than a folder relative to wherever the
  // program happens to start.
  if (m_documentsFolder.empty()) return {};
  // Code page 932 keeps "/" and ASCII as single bytes of their own, so they are appended as they are.
  const Cp932Text folder =
      m_documentsFolder.view().ends_with('/') ? m_documentsFolder : m_documentsFolder + Cp932Text("/");
  // For example, a documents folder "D:/Docs" becomes "D:/Docs/" and then "D:/Docs/Kelvane/".
  return folder + Cp932Text("Kelvane/");
}

bool TThBasicConfig::LoadFromFile(const LocalPath& path) {
  std::string data;
  if (!ReadWholeFile(path, data, m_lastError, MaxSettingsFileBytes)) return false;
  StreamReader stream(data);
  const bool read = stream.ReadFileHeader() && stream.ReadString(BaseSaveDir) && stream.ReadString(StartUpFilePath) &&
                    stream.ReadBool(UseStartUpFile) && stream.ReadBool(UseConvertHan2Zen) &&
                    stream.ReadString(FontName) && stream.ReadInt32(LineSpace) && stream.ReadBool(FontBold) &&
                    stream.ReadUInt32(FontColorHappy) && stream.ReadUInt32(FontColorSad) &&
                    stream.ReadUInt32(FontColorEtc);
  m_lastError = stream.Error();
  // The ranges are applied even after a failed read, so fields taken from a damaged file are also
  // brought into range.
  keepInRange();
  return read;
}

void TThBasicConfig::keepInRange() {
  constexpr std::int32_t LineSpaceStep = 10;
  constexpr std::int32_t LargestLineSpace = 100;
  const std::int32_t inRange = std::clamp(LineSpace, -LargestLineSpace, LargestLineSpace);
  // The division is done in double so the value is rounded, not truncated. lround sends halves
  // away from zero: 37 gives 40, -35 gives -40, and 250 is first clamped to 100.
  LineSpace = static_cast<std::int32_t>(std::lround(inRange / double(LineSpaceStep))) * LineSpaceStep;
  // Clears the top byte and keeps the 24 colour bits.
  for (std::uint32_t* color : {&FontColorHappy, &FontColorSad, &FontColorEtc}) *color &= 0x00FFFFFF;
}

bool TThBasicConfig::SaveToFile(const LocalPath& path) const {
  StreamWriter stream;
  stream.WriteFileHeader(BasicConfigHeader);
  stream.WriteString(BaseSaveDir);
  stream.WriteString(StartUpFilePath);
  stream.WriteBool(UseStartUpFile);
  stream.WriteBool(UseConvertHan2Zen);
  stream.WriteString(FontName);
  stream.WriteInt32(LineSpace);
  stream.WriteBool(FontBold);
  stream.WriteUInt32(FontColorHappy);
  stream.WriteUInt32(FontColorSad);
  stream.WriteUInt32(FontColorEtc);
  // Failed is checked only once, after every field is written. A failed WriteString appends
  // nothing, so checking here is enough, and the file is left untouched.
  if (stream.Failed()) {
    m_lastError = Utf8Text("設定が大きすぎて保存できません");
    return false;
  }
  return ReplaceFileContents(path, stream.Buffer(), m_lastError);
}
