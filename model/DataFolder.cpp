// The files of the program's data folder, and filling it from the factory files.
#include "model/DataFolder.h"

#include "model/FileIo.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

DataFolder::DataFolder(std::string folder) : m_folder(std::move(folder)) {
  if (!m_folder.ends_with('/')) m_folder += '/';
}

bool DataFolder::InstallFactoryFiles(const std::string& factoryFolder, std::string& error) const {
  std::error_code failure;
  fs::create_directories(fs::path(m_folder) / "bg", failure);
  if (failure) {
    error = "「" + m_folder + "」を作成できません: " + failure.message();
    return false;
  }
  const fs::path factory(factoryFolder);
  // Every step takes an error code: an unreadable folder must report, not throw.
  for (fs::recursive_directory_iterator entry(factory, failure), end; !failure && entry != end; entry.increment(failure)) {
    if (!entry->is_regular_file(failure)) continue;
    const fs::path target = fs::path(m_folder) / entry->path().lexically_relative(factory);
    if (fs::exists(target, failure)) continue;
    fs::create_directories(target.parent_path(), failure);
    std::string data;
    std::string reason;
    // Written through a temporary file, so an interrupted first start never leaves half a file.
    if (!ReadWholeFile(entry->path().string(), data, reason) || !ReplaceFileContents(target.string(), data, reason)) {
      error = "「" + target.string() + "」を用意できません: " + reason;
      return false;
    }
  }
  if (failure) {
    error = "「" + factory.string() + "」を読めません: " + failure.message();
    return false;
  }
  return true;
}
