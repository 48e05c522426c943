// Fuzz target: the basic settings file, and that what it accepts saves and reads back the same.
#include "model/FileIo.h"
#include "model/TThBasicConfig.h"

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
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
    std::string pattern = (base / "basic_config_fuzzer_XXXXXX").string();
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

bool SameFields(const TThBasicConfig& a, const TThBasicConfig& b) {
  return a.BaseSaveDir == b.BaseSaveDir && a.StartUpFilePath == b.StartUpFilePath &&
         a.UseStartUpFile == b.UseStartUpFile && a.UseConvertHan2Zen == b.UseConvertHan2Zen &&
         a.FontName == b.FontName && a.LineSpace == b.LineSpace && a.FontBold == b.FontBold &&
         a.FontColorHappy == b.FontColorHappy && a.FontColorSad == b.FontColorSad && a.FontColorEtc == b.FontColorEtc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = Scratch().path("basic.dat");
  std::string reason;
  Check(ReplaceFileContents(input, std::string_view(reinterpret_cast<const char*>(data), size), reason));

  TThBasicConfig config("/home/fuzz/");
  if (!config.LoadFromFile(input)) {
    Check(!config.LastError().empty());
    return 0;
  }
  // Whatever the record holds, the three inks step to one of themselves.
  const std::uint32_t next = config.NextFontColor(config.FontColorSad);
  Check(next == config.FontColorHappy || next == config.FontColorSad || next == config.FontColorEtc);

  const std::string output = Scratch().path("saved.dat");
  Check(config.SaveToFile(output));
  const std::string first = Contents(output);
  TThBasicConfig reread("/elsewhere/");
  reread.UseConvertHan2Zen = !config.UseConvertHan2Zen;
  Check(reread.LoadFromFile(output) && SameFields(reread, config));
  Check(reread.SaveToFile(output) && Contents(output) == first);
  return 0;
}
