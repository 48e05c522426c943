// Fuzz target: the template list file, and that what it accepts saves and reads back the same.
#include "model/FileIo.h"
#include "model/TThTemplateList.h"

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

// The list reads from a path, so each input goes through a file. The folder is in memory when the
// system offers one: the save below flushes to disk, which would otherwise dominate every run.
class ScratchFolder {
 public:
  ScratchFolder() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "template_fuzzer_XXXXXX").string();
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = Scratch().path("input.dat");
  std::string reason;
  Check(ReplaceFileContents(input, std::string_view(reinterpret_cast<const char*>(data), size), reason));

  TThTemplateList list;
  list.Add(std::make_unique<TThTemplate>());
  const bool loaded = list.LoadFromFile(input);
  // Every entry takes at least its 8 bytes, except the one a damaged file ends inside.
  Check(static_cast<std::size_t>(list.Count()) <= size / 8 + 1);
  if (!loaded) {
    Check(!list.LastError().empty());
    return 0;
  }

  const std::string output = Scratch().path("output.dat");
  Check(list.SaveToFile(output));
  const std::string first = Contents(output);
  TThTemplateList reread;
  Check(reread.LoadFromFile(output) && reread.Count() == list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    Check(reread.Items(i)->BackGroundImageNo == list.Items(i)->BackGroundImageNo);
    Check(reread.Items(i)->Title == list.Items(i)->Title);
  }
  Check(reread.SaveToFile(output) && Contents(output) == first);
  return 0;
}
