// A path as the local file system's own bytes, whatever encoding its names happen to have.
#pragma once

#include <string>
#include <string_view>
#include <utility>

// Made only explicitly, so that a path is never taken for document text or a message. Folder
// paths end in "/" where the core builds file names below them.
class LocalPath {
 public:
  LocalPath() = default;
  explicit LocalPath(std::string bytes) : m_bytes(std::move(bytes)) {}
  explicit LocalPath(std::string_view bytes) : m_bytes(bytes) {}
  explicit LocalPath(const char* bytes) : m_bytes(bytes) {}

  const std::string& bytes() const { return m_bytes; }
  std::string_view view() const { return m_bytes; }
  // For the system calls.
  const char* c_str() const { return m_bytes.c_str(); }
  bool empty() const { return m_bytes.empty(); }

  // A name (or several, with "/") appended as they are: the folder part is expected to end in "/".
  friend LocalPath operator+(LocalPath folder, std::string_view name) {
    folder.m_bytes += name;
    return folder;
  }

  bool operator==(const LocalPath&) const = default;
  bool operator<(const LocalPath& other) const { return m_bytes < other.m_bytes; }

 private:
  std::string m_bytes;
};
