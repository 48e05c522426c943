// Text for the user in UTF-8: the reasons a read, a write or a conversion failed.
#pragma once

#include <string>
#include <string_view>
#include <utility>

// Made only explicitly, so that a message is never stored as document text nor used as a path.
class Utf8Text {
 public:
  Utf8Text() = default;
  explicit Utf8Text(std::string bytes) : m_bytes(std::move(bytes)) {}
  explicit Utf8Text(std::string_view bytes) : m_bytes(bytes) {}
  explicit Utf8Text(const char* bytes) : m_bytes(bytes) {}

  const std::string& bytes() const { return m_bytes; }
  std::string_view view() const { return m_bytes; }
  bool empty() const { return m_bytes.empty(); }
  void clear() { m_bytes.clear(); }

  Utf8Text& operator+=(const Utf8Text& tail) {
    m_bytes += tail.m_bytes;
    return *this;
  }
  friend Utf8Text operator+(Utf8Text head, const Utf8Text& tail) { return head += tail; }

  bool operator==(const Utf8Text&) const = default;
  bool operator<(const Utf8Text& other) const { return m_bytes < other.m_bytes; }

 private:
  std::string m_bytes;
};
