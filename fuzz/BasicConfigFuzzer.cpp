// Fuzz target: the basic settings file, and that what it accepts saves and reads back the same.
#include "FuzzSupport.h"
#include "model/TThBasicConfig.h"

#include <cstdint>
#include <string>

namespace {

// One folder serves the whole run: it is made on the first call and removed by its destructor when
// the process exits.
const ScratchFolder& Scratch() {
  static const ScratchFolder folder("basic_config_fuzzer");
  return folder;
}

// Every field that a save and reload must keep; the round-trip check compares the accepted
// settings with their reread copy, field by field.
bool SameFields(const TThBasicConfig& a, const TThBasicConfig& b) {
  return a.BaseSaveDir == b.BaseSaveDir && a.StartUpFilePath == b.StartUpFilePath &&
         a.UseStartUpFile == b.UseStartUpFile && a.UseConvertHan2Zen == b.UseConvertHan2Zen &&
         a.FontName == b.FontName && a.LineSpace == b.LineSpace && a.FontBold == b.FontBold &&
         a.FontColorHappy == b.FontColorHappy && a.FontColorSad == b.FontColorSad && a.FontColorEtc == b.FontColorEtc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LocalPath input = Scratch().write("basic.dat", data, size);

  TThBasicConfig config(Cp932Text("/home/fuzz/"));
  if (!config.LoadFromFile(input)) {
    Check(!config.LastError().empty());
    return 0;
  }
  // Whatever the record holds, the three inks step to one of themselves.
  const std::uint32_t next = config.NextFontColor(config.FontColorSad);
  Check(next == config.FontColorHappy || next == config.FontColorSad || next == config.FontColorEtc);

  const LocalPath output = Scratch().path("saved.dat");
  Check(config.SaveToFile(output));
  const std::string first = Contents(output);
  // The copy is constructed with another path and flips UseConvertHan2Zen, so a field that
  // LoadFromFile leaves as it was, instead of reading it, shows up as a mismatch.
  TThBasicConfig reread(Cp932Text("/elsewhere/"));
  reread.UseConvertHan2Zen = !config.UseConvertHan2Zen;
  Check(reread.LoadFromFile(output) && SameFields(reread, config));
  // Saving the reread copy must give the same bytes as the first save, so the file form is stable
  // after one round.
  Check(reread.SaveToFile(output) && Contents(output) == first);
  return 0;
}
