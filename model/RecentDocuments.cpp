// The documents opened or saved last, kept in a small list file of their own in the data folder.
#include "model/RecentDocuments.h"

#include "model/FileIo.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Eight paths of the longest length a file system allows, with room to spare.
constexpr std::uint64_t MaxListBytes = 64 * 1024;

bool FitsOnALine(const std::string& path) {
  return !path.empty() && path.find_first_of("\r\n") == std::string::npos && path.find('\0') == std::string::npos;
}

}  // namespace

RecentDocuments::RecentDocuments(std::string listPath) : m_listPath(std::move(listPath)) {}

void RecentDocuments::Load() {
  m_paths.clear();
  std::string text;
  std::string error;
  if (!FileExists(m_listPath) || !ReadWholeFile(m_listPath, text, error, MaxListBytes)) return;
  std::string_view rest(text);
  while (!rest.empty() && m_paths.size() < MaxCount) {
    const std::size_t end = rest.find('\n');
    std::string line(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (FitsOnALine(line) && std::find(m_paths.begin(), m_paths.end(), line) == m_paths.end())
      m_paths.push_back(std::move(line));
  }
}

bool RecentDocuments::Add(const std::string& path, std::string& error) {
  if (!FitsOnALine(path)) return true;
  m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
  m_paths.insert(m_paths.begin(), path);
  if (m_paths.size() > MaxCount) m_paths.resize(MaxCount);
  return Save(error);
}

bool RecentDocuments::DropMissing(std::string& error) {
  const auto gone =
      std::remove_if(m_paths.begin(), m_paths.end(), [](const std::string& path) { return !FileExists(path); });
  if (gone == m_paths.end()) return true;
  m_paths.erase(gone, m_paths.end());
  return Save(error);
}

bool RecentDocuments::Save(std::string& error) const {
  std::string text;
  for (const std::string& path : m_paths) text += path + '\n';
  return ReplaceFileContents(m_listPath, text, error);
}
