// Fuzz target: the print settings file, and that what it accepts saves and reads back the same.
#include "FuzzSupport.h"
#include "model/TThPrintConfig.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

const ScratchFolder& Scratch() {
  static const ScratchFolder folder("print_config_fuzzer");
  return folder;
}

// Bit for bit, so that a NaN read from a file counts as kept.
bool SameFields(const TThPrintConfig& a, const TThPrintConfig& b) {
  return a.PrinterName == b.PrinterName && a.ContainBGImage == b.ContainBGImage && a.PrintNum == b.PrintNum &&
         std::memcmp(&a.PrintPosLeft, &b.PrintPosLeft, sizeof(double)) == 0 &&
         std::memcmp(&a.PrintPosTop, &b.PrintPosTop, sizeof(double)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LocalPath input = Scratch().write("print.dat", data, size);

  TThPrintConfig config;
  if (!config.LoadFromFile(input)) {
    Check(!config.LastError().empty());
    return 0;
  }

  const LocalPath output = Scratch().path("saved.dat");
  Check(config.SaveToFile(output));
  const std::string first = Contents(output);
  TThPrintConfig reread;
  reread.ContainBGImage = !config.ContainBGImage;
  Check(reread.LoadFromFile(output) && SameFields(reread, config));
  Check(reread.SaveToFile(output) && Contents(output) == first);
  return 0;
}
