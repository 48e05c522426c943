// An ordered list of code page 932 texts that cuts CSV text into records and records into fields.
#include "model/TThStringList.h"

#include "common/ShiftJis.h"

namespace {

constexpr std::string_view FullWidthSpace = "\x81\x40";
constexpr std::string_view SpaceZenToken = "#SPACE_ZEN#";
constexpr std::string_view SpaceHanToken = "#SPACE_HAN#";

// Codes 1 to 31 separate fields. The half-width space (32) would too, but Field works on the text
// as ProtectSpaces leaves it, where no space is left to separate anything.
bool IsSeparator(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code < 0x20;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::size_t offset, std::string_view token) {
  if (text.size() - offset < token.size()) return false;
  for (std::size_t i = 0; i < token.size(); ++i)
    if (AsciiLower(text[offset + i]) != AsciiLower(token[i])) return false;
  return true;
}

// A byte-wise search finds only whole characters here: the token starts with '#', which is never
// the second byte of a double-byte character, and goes on in single-byte ASCII.
std::string ReplaceIgnoringCase(std::string_view text, std::string_view token, std::string_view replacement) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    if (StartsWithIgnoringCase(text, offset, token)) {
      result += replacement;
      offset += token.size();
    } else {
      result += text[offset++];
    }
  }
  return result;
}

// One field as it stands in its record: for a quoted field the run between the quotes, with its
// doubled quotes not yet reduced.
struct RawField {
  std::string_view Text;
  bool Quoted = false;
};

// Walks the fields of one record in order, moving by Shift-JIS character so that no second byte
// of a double-byte character is taken for a separator, a comma or a quote.
class FieldScanner {
 public:
  // A zero byte ends a record as it ends a file's text; only a line read from a document can hold one.
  explicit FieldScanner(std::string_view record) : m_record(record.substr(0, record.find('\0'))) { SkipSeparators(); }

  // False after the last field.
  bool Next(RawField& field) {
    if (m_trailingEmptyField) {
      m_trailingEmptyField = false;
      field = {};
      return true;
    }
    if (m_position >= m_record.size()) return false;
    field = m_record[m_position] == '"' ? TakeQuoted() : TakeUnquoted();
    SkipSeparators();
    if (m_position < m_record.size() && m_record[m_position] == ',') {
      ++m_position;
      // A comma that is the record's last character is followed by one more, empty field; a
      // comma followed only by separators is not.
      m_trailingEmptyField = m_position == m_record.size();
      SkipSeparators();
    }
    return true;
  }

 private:
  void SkipSeparators() {
    while (m_position < m_record.size() && IsSeparator(m_record[m_position])) ++m_position;
  }

  RawField TakeQuoted() {
    const std::size_t start = ++m_position;
    while (m_position < m_record.size()) {
      if (m_record[m_position] == '"') {
        if (m_position + 1 < m_record.size() && m_record[m_position + 1] == '"') {
          m_position += 2;
          continue;
        }
        const RawField field{m_record.substr(start, m_position - start), true};
        ++m_position;
        return field;
      }
      m_position += SjisCharLength(m_record, m_position);
    }
    // Never closed: the field runs to the end of the record and loses nothing.
    return {m_record.substr(start), true};
  }

  RawField TakeUnquoted() {
    const std::size_t start = m_position;
    while (m_position < m_record.size() && !IsSeparator(m_record[m_position]) && m_record[m_position] != ',')
      m_position += SjisCharLength(m_record, m_position);
    return {m_record.substr(start, m_position - start), false};
  }

  std::string_view m_record;
  std::size_t m_position = 0;
  bool m_trailingEmptyField = false;
};

std::string ReduceDoubledQuotes(std::string_view quoted) {
  std::string text;
  text.reserve(quoted.size());
  for (std::size_t offset = 0; offset < quoted.size();) {
    // Inside a quoted run every quote is one of a doubled pair.
    if (quoted[offset] == '"') {
      text += '"';
      offset += 2;
      continue;
    }
    const std::size_t length = SjisCharLength(quoted, offset);
    text.append(quoted.substr(offset, length));
    offset += length;
  }
  return text;
}

std::string FieldText(const RawField& field) {
  std::string text = field.Quoted ? ReduceDoubledQuotes(field.Text) : std::string(field.Text);
  // Protecting and restoring the spaces changes a field only where the data itself holds a '#';
  // everywhere else the round trip is left out.
  if (text.find('#') == std::string::npos) return text;
  return TThStringList::RestoreSpaces(TThStringList::ProtectSpaces(text));
}

}  // namespace

std::string_view TThStringList::Strings(int index) const {
  if (index < 0 || index >= Count()) return {};
  const auto i = static_cast<std::size_t>(index);
  const std::size_t start = i == 0 ? 0 : m_ends[i - 1];
  return std::string_view(m_text).substr(start, m_ends[i] - start);
}

void TThStringList::Add(std::string_view text) {
  m_text.append(text);
  m_ends.push_back(m_text.size());
}

void TThStringList::Clear() {
  m_text = std::string();
  m_ends = std::vector<std::size_t>();
}

void TThStringList::SetTextStr(std::string_view text) {
  Clear();
  text = text.substr(0, text.find('\0'));
  m_text.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t start = position;
    while (position < text.size() && text[position] != '\r' && text[position] != '\n') {
      if (text[position] != '"') {
        position += SjisCharLength(text, position);
        continue;
      }
      // A quoted run, line breaks and all, up to its closing quote; a doubled quote does not
      // close it, and a quote never closed runs to the end of the text.
      ++position;
      while (position < text.size()) {
        if (text[position] == '"') {
          ++position;
          if (position >= text.size() || text[position] != '"') break;
          ++position;
          continue;
        }
        position += SjisCharLength(text, position);
      }
    }
    Add(text.substr(start, position - start));
    if (position < text.size() && text[position] == '\r') ++position;
    if (position < text.size() && text[position] == '\n') ++position;
  }
}

std::string TThStringList::ProtectSpaces(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    // By character: in 堰@ the bytes 81 40 are the end of 堰 and an '@', not a full-width space.
    const std::string_view character = text.substr(offset, SjisCharLength(text, offset));
    if (character == FullWidthSpace)
      result += SpaceZenToken;
    else if (character == " ")
      result += SpaceHanToken;
    else
      result += character;
    offset += character.size();
  }
  return result;
}

std::string TThStringList::RestoreSpaces(std::string_view text) {
  return ReplaceIgnoringCase(ReplaceIgnoringCase(text, SpaceZenToken, FullWidthSpace), SpaceHanToken, " ");
}

Cp932Text TThStringList::Field(int index, int column) const {
  if (index < 0 || index >= Count() || column < 0) return {};
  FieldScanner scanner(Strings(index));
  RawField field;
  for (int i = 0; scanner.Next(field); ++i)
    if (i == column) return Cp932Text(FieldText(field));
  return {};
}

int TThStringList::FieldCount(int index) const {
  if (index < 0 || index >= Count()) return 0;
  FieldScanner scanner(Strings(index));
  RawField field;
  int count = 0;
  while (scanner.Next(field)) ++count;
  return count;
}

std::vector<Cp932Text> TThStringList::Fields(int index) const {
  std::vector<Cp932Text> fields;
  if (index < 0 || index >= Count()) return fields;
  FieldScanner scanner(Strings(index));
  RawField field;
  while (scanner.Next(field)) fields.emplace_back(FieldText(field));
  return fields;
}
