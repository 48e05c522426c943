// The files of the program's data folder, and filling it from the factory files.
#include "model/DataFolder.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

DataFolder::DataFolder(LocalPath folder) : m_folder(std::move(folder)) {
  if (!m_folder.bytes().ends_with('/')) m_folder = m_folder + "/";
}

bool DataFolder::InstallFactoryFiles(const LocalPath& factoryFolder, Utf8Text& error) const {
  std::error_code failure;
  fs::create_directories(fs::path(m_folder.bytes()) / "bg", failure);
  if (failure) {
    error = Utf8Text("「" + m_folder.bytes() + "」を作成できません: " + failure.message());
    return false;
  }
  const fs::path factory(factoryFolder.bytes());
  // Only what the program reads from its data folder; the manual and the rest stay with the program.
  std::vector<fs::path> files{"default.dat", "template_default.dat", "template.dat"};
  for (fs::directory_iterator entry(factory / "bg", failure), end; !failure && entry != end; entry.increment(failure))
    if (entry->is_regular_file(failure)) files.push_back(fs::path("bg") / entry->path().filename());
  if (failure) {
    error = Utf8Text("「" + factory.string() + "」を読めません: " + failure.message());
    return false;
  }
  for (const fs::path& file : files) {
    const fs::path source = factory / file;
    const fs::path target = fs::path(m_folder.bytes()) / file;
    if (!fs::exists(source, failure) || fs::exists(target, failure)) continue;
    std::string data;
    Utf8Text reason;
    // Written through a temporary file, so an interrupted first start never leaves half a file.
    if (!ReadWholeFile(LocalPath(source.string()), data, reason, MaxDocumentFileBytes) ||
        !ReplaceFileContents(LocalPath(target.string()), data, reason)) {
      error = Utf8Text("「" + target.string() + "」を用意できません: " + reason.bytes());
      return false;
    }
  }
  return true;
}
