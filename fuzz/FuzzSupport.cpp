// What the file fuzz targets share: an in-memory scratch folder and checks that abort on failure.
#include "FuzzSupport.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Contents(const LocalPath& path) {
  std::string data;
  Utf8Text error;
  // A file that ReadWholeFile refuses under the MaxDocumentFileBytes cap aborts the run.
  Check(ReadWholeFile(path, data, error, MaxDocumentFileBytes));
  return data;
}

ScratchFolder::ScratchFolder(std::string_view name) {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
  // mkdtemp replaces the six X's in place with a unique suffix, so pattern then names the new
  // folder; if the folder cannot be made, the run aborts.
  std::string pattern = (base / (std::string(name) + "_XXXXXX")).string();
  Check(::mkdtemp(pattern.data()) != nullptr);
  // The trailing slash lets path append a bare file name.
  m_folder = LocalPath(pattern + "/");
}

// Removes the folder with everything written into it.
ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(m_folder.bytes()); }

LocalPath ScratchFolder::write(const char* name, const unsigned char* data, std::size_t size) const {
  const LocalPath target = path(name);
  Utf8Text reason;
  // The reason is not used: any failure to write aborts.
  Check(ReplaceFileContents(target, std::string_view(reinterpret_cast<const char*>(data), size), reason));
  return target;
}
