// Bringing tab-separated text, as spreadsheets save it as Unicode text, into the CSV form.
#include "model/TabSeparatedText.h"

namespace {

bool EndsField(char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; }

// Copies the quoted run starting at position, up to and with its closing quote; a quote never
// closed runs to the end of the text, as in the CSV reader.
std::size_t CopyQuoted(std::u16string_view text, std::size_t position, std::u16string& csv) {
  const std::size_t start = position++;
  while (position < text.size()) {
    if (text[position++] != u'"') continue;
    if (position >= text.size() || text[position] != u'"') break;
    ++position;
  }
  csv.append(text.substr(start, position - start));
  return position;
}

void AppendUnquoted(std::u16string_view field, std::u16string& csv) {
  if (field.find_first_of(u",\"") == std::u16string_view::npos) {
    csv.append(field);
    return;
  }
  csv += u'"';
  for (const char16_t c : field) {
    if (c == u'"') csv += u'"';
    csv += c;
  }
  csv += u'"';
}

}  // namespace

std::u16string TabSeparatedToCsv(std::u16string_view text) {
  std::u16string csv;
  csv.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const char16_t c = text[position];
    if (c == u'\t') {
      csv += u',';
      ++position;
    } else if (c == u'\r' || c == u'\n') {
      csv += c;
      ++position;
    } else if (c == u'"') {
      position = CopyQuoted(text, position, csv);
    } else {
      std::size_t end = position;
      while (end < text.size() && !EndsField(text[end])) ++end;
      AppendUnquoted(text.substr(position, end - position), csv);
      position = end;
    }
  }
  return csv;
}
