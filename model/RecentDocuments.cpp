// The documents opened or saved last, kept in a small list file of their own in the data folder.
#include "model/RecentDocuments.h"

#include "model/FileIo.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Eight paths of the longest length a file system allows, with room to spare.
constexpr std::uint64_t MaxListBytes = 64 * 1024;

bool FitsOnALine(std::string_view path) {
  // A line break or a NUL inside a path would split or cut its line in the list file.
  return !path.empty() && path.find_first_of("\r\n") == std::string_view::npos &&
         path.find('\0') == std::string_view::npos;
}

}  // namespace

RecentDocuments::RecentDocuments(LocalPath listPath) : m_listPath(std::move(listPath)) {}

void RecentDocuments::Load() {
  m_paths.clear();
  std::string text;
  Utf8Text error;
  // A missing or unreadable list gives an empty list; the reason is dropped.
  if (!FileExists(m_listPath) || !ReadWholeFile(m_listPath, text, error, MaxListBytes)) return;
  std::string_view rest(text);
  while (!rest.empty() && m_paths.size() < MaxCount) {
    const std::size_t end = rest.find('\n');
    std::string line(rest.substr(0, end));
    // The last line may lack its line break.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // A CRLF line ending is accepted.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    LocalPath path(std::move(line));
    // Damaged lines and repeats are skipped and do not count towards MaxCount.
    if (FitsOnALine(path.view()) && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end())
      m_paths.push_back(std::move(path));
  }
}

bool RecentDocuments::Add(const LocalPath& path, Utf8Text& error) {
  // Such a path is silently left out; that is no error.
  if (!FitsOnALine(path.view())) return true;
  // Adding B to [A, B, C] removes the old B and gives [B, A, C].
  m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
  m_paths.insert(m_paths.begin(), path);
  // The oldest entries beyond MaxCount fall off the end.
  if (m_paths.size() > MaxCount) m_paths.resize(MaxCount);
  return Save(error);
}

bool RecentDocuments::DropMissing(Utf8Text& error) {
  // remove_if keeps the order of the paths that stay.
  const auto gone =
      std::remove_if(m_paths.begin(), m_paths.end(), [](const LocalPath& path) { return !FileExists(path); });
  // Nothing dropped means the file is not rewritten.
  if (gone == m_paths.end()) return true;
  m_paths.erase(gone, m_paths.end());
  return Save(error);
}

bool RecentDocuments::Save(Utf8Text& error) const {
  std::string text;
  // Each path, the last included, ends with a line break.
  for (const LocalPath& path : m_paths) (text += path.view()) += '\n';
  return ReplaceFileContents(m_listPath, text, error);
}
