// Document text: code page 932 (Shift-JIS) bytes, as the document and settings files store them.
#pragma once

#include <string>
#include <string_view>
#include <utility>

// Frame texts, font names, CSV fields, template titles. Made only explicitly, so that neither a
// path, a message nor a bare std::string passes for it; the bytes are reached without copying.
class Cp932Text {
 public:
  Cp932Text() = default;
  explicit Cp932Text(std::string bytes) : m_bytes(std::move(bytes)) {}
  explicit Cp932Text(std::string_view bytes) : m_bytes(bytes) {}
  explicit Cp932Text(const char* bytes) : m_bytes(bytes) {}

  const std::string& bytes() const { return m_bytes; }
  std::string_view view() const { return m_bytes; }
  bool empty() const { return m_bytes.empty(); }
  std::size_t size() const { return m_bytes.size(); }
  void clear() { m_bytes.clear(); }

  Cp932Text& operator+=(const Cp932Text& tail) {
    m_bytes += tail.m_bytes;
    return *this;
  }
  friend Cp932Text operator+(Cp932Text head, const Cp932Text& tail) { return head += tail; }

  bool operator==(const Cp932Text&) const = default;
  bool operator<(const Cp932Text& other) const { return m_bytes < other.m_bytes; }

 private:
  std::string m_bytes;
};
