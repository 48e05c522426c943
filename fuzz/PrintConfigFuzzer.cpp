// Fuzz target: the print settings file, and that what it accepts saves and reads back the same.
#include "model/FileIo.h"
#include "model/TThPrintConfig.h"

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The settings read from a path, so each input goes through a file. The folder is in memory when
// the system offers one: the save below flushes to disk, which would otherwise dominate every run.
class ScratchFolder {
 public:
  ScratchFolder() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "print_config_fuzzer_XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr);
    m_folder = pattern + "/";
  }
  ~ScratchFolder() { std::filesystem::remove_all(m_folder); }
  std::string path(const char* name) const { return m_folder + name; }

 private:
  std::string m_folder;
};

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

std::string Contents(const std::string& path) {
  std::string data;
  std::string error;
  Check(ReadWholeFile(path, data, error));
  return data;
}

// Bit for bit, so that a NaN read from a file counts as kept.
bool SameFields(const TThPrintConfig& a, const TThPrintConfig& b) {
  return a.PrinterName == b.PrinterName && a.ContainBGImage == b.ContainBGImage && a.PrintNum == b.PrintNum &&
         std::memcmp(&a.PrintPosLeft, &b.PrintPosLeft, sizeof(double)) == 0 &&
         std::memcmp(&a.PrintPosTop, &b.PrintPosTop, sizeof(double)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = Scratch().path("print.dat");
  std::string reason;
  Check(ReplaceFileContents(input, std::string_view(reinterpret_cast<const char*>(data), size), reason));

  TThPrintConfig config;
  if (!config.LoadFromFile(input)) {
    Check(!config.LastError().empty());
    return 0;
  }

  const std::string output = Scratch().path("saved.dat");
  Check(config.SaveToFile(output));
  const std::string first = Contents(output);
  TThPrintConfig reread;
  reread.ContainBGImage = !config.ContainBGImage;
  Check(reread.LoadFromFile(output) && SameFields(reread, config));
  Check(reread.SaveToFile(output) && Contents(output) == first);
  return 0;
}
