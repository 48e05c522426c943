// Fuzz target: cutting CSV text into records and fields, and bringing UTF-8 and UTF-16 files to Shift-JIS.
#include "common/ShiftJis.h"
#include "common/ShiftJisCodec.h"
#include "model/CsvEncoding.h"
#include "model/CsvFileText.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThNoshiCsvManager.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The field splitting done the long way, as it is described: spaces protected in the whole
// record, codes 1 to 32 separating, every field restored. Field must agree with it.
std::vector<std::string> ReferenceFields(std::string_view record) {
  // Only the part before the first NUL counts: "a\0b" is read as the record "a".
  const std::string text = TThStringList::ProtectSpaces(record.substr(0, record.find('\0')));
  const auto separator = [](char c) {
    return static_cast<unsigned char>(c) >= 1 && static_cast<unsigned char>(c) <= 32;
  };
  const std::size_t end = text.size();
  std::vector<std::string> fields;
  std::size_t p = 0;
  while (p < end && separator(text[p])) ++p;
  while (p < end) {
    std::string field;
    // A quoted field runs to a lone quote, with a doubled quote standing for one quote: "a""b"
    // gives a"b. Without a closing quote it runs to the end of the record.
    if (text[p] == '"') {
      for (++p; p < end;) {
        if (text[p] == '"') {
          ++p;
          if (p >= end || text[p] != '"') break;
        }
        // Whole characters are copied, as SjisCharLength measures them at p, so a field never ends
        // inside a two-byte character.
        const std::size_t length = SjisCharLength(text, p);
        field.append(text, p, length);
        p += length;
      }
    } else {
      // An unquoted field ends at a separator or a comma; text right after a closing quote starts
      // a new field, so "ab"cd gives ab and cd.
      while (p < end && !separator(text[p]) && text[p] != ',') {
        const std::size_t length = SjisCharLength(text, p);
        field.append(text, p, length);
        p += length;
      }
    }
    fields.push_back(TThStringList::RestoreSpaces(field));
    while (p < end && separator(text[p])) ++p;
    // A comma that is the last byte adds an empty field ("a," gives a and an empty field), but one
    // followed only by separators does not; "a,,b" gives a, an empty field and b.
    if (p < end && text[p] == ',') {
      if (p + 1 == end) fields.emplace_back();
      for (++p; p < end && separator(text[p]);) ++p;
    }
  }
  return fields;
}

// For every line, FieldCount, Fields and each Field must match the reference, and Field for a
// negative column, or one at or past the count, must be empty.
void CheckFields(const TThStringList& lines) {
  for (int i = 0; i < lines.Count(); ++i) {
    const std::vector<std::string> expected = ReferenceFields(lines.Strings(i));
    const int count = lines.FieldCount(i);
    Check(count == static_cast<int>(expected.size()));
    const std::vector<Cp932Text> all = lines.Fields(i);
    Check(all.size() == expected.size());
    for (int column = 0; column < count; ++column)
      Check(all[static_cast<std::size_t>(column)] == lines.Field(i, column));
    for (const int column : {-1, 0, 1, 2, 5, count - 1, count, count + 1}) {
      const Cp932Text field = lines.Field(i, column);
      Check(column >= 0 && column < count ? field.bytes() == expected[static_cast<std::size_t>(column)]
                                          : field.empty());
    }
  }
}

// The table must report the widest line's field count and one entry per line, and its stream form
// must read back completely to the same lines and name column.
void CheckTable(const TThStringList& lines) {
  TThNoshiCsvManager table;
  table.Lines = lines;
  table.SetColumnTitle(0);
  table.SetColumnName(2);
  int most = 0;
  for (int i = 0; i < lines.Count(); ++i) most = std::max(most, lines.FieldCount(i));
  Check(table.MaxColumnCount() == most);
  Check(table.Count() == lines.Count());

  StreamWriter writer;
  Check(table.SaveToStream(writer));
  TThNoshiCsvManager reread;
  StreamReader reader(writer.Buffer());
  Check(reread.LoadFromStream(reader) && reader.AtEnd());
  Check(reread.Lines == lines && reread.ColumnName() == 2 && reread.Count() == lines.Count());
}

// ICU's strict UTF-8 decoding, against which the file reader's own is checked.
bool IcuUtf8ToUtf16(std::string_view text, std::u16string& utf16) {
  // UTF-16 never needs more units than UTF-8 has bytes, so text.size() units suffice; length then
  // gives the units written, and any ill-formed sequence fails.
  utf16.assign(text.size(), u'\0');
  UErrorCode error = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(reinterpret_cast<UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &length, text.data(),
                static_cast<int32_t>(text.size()), &error);
  if (U_FAILURE(error)) return false;
  utf16.resize(static_cast<std::size_t>(length));
  return true;
}

void CheckFileText(std::string_view bytes) {
  Cp932Text sjis;
  Utf8Text error;
  const bool converted = CsvFileTextToSjis(bytes, sjis, error);
  const CsvEncoding encoding = DetectCsvEncoding(bytes);
  // With a UTF-16 mark, detection must report UTF-16 and a failed conversion must give its reason;
  // the text itself is not compared.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    Check(encoding == CsvEncoding::Utf16Le || encoding == CsvEncoding::Utf16Be);
    Check(converted || !error.empty());
  } else {
    // Other files are judged on the part before the first NUL, without a leading UTF-8 mark.
    std::string_view text = bytes.substr(0, bytes.find('\0'));
    const bool marked = text.starts_with("\xEF\xBB\xBF");
    if (marked) text.remove_prefix(3);
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::u16string utf16;
    const bool utf8 = IcuUtf8ToUtf16(text, utf16);
    // Only well-formed UTF-8 is ever read as UTF-8 without the mark, and ASCII never is.
    Check(marked == (encoding == CsvEncoding::Utf8WithMark));
    Check(encoding != CsvEncoding::Utf8 || (utf8 && !ascii));
    if (encoding == CsvEncoding::ShiftJis) {
      Check(converted && sjis.view() == text);
    } else if (!utf8) {
      // Ill-formed UTF-8 that is not read as Shift-JIS must fail with a reason.
      Check(!converted && !error.empty());
    } else {
      // Well-formed UTF-8 must come out as its JIS forms swapped for the code page's and then
      // encoded, failing just where a character has no code page 932 form.
      const Cp932Encoding expected = Utf16ToSjis(WithCodePage932Forms(utf16));
      Check(converted == static_cast<bool>(expected));
      Check(converted ? sjis == *expected.text() : !error.empty());
    }
  }
  if (converted) {
    TThStringList lines;
    lines.SetTextStr(sjis.view());
    CheckFields(lines);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TThStringList lines;
  // The raw bytes are used twice: first as Shift-JIS lines for the field and table checks, then as
  // a file whose encoding is detected.
  lines.SetTextStr(bytes);
  CheckFields(lines);
  CheckTable(lines);
  CheckFileText(bytes);
  return 0;
}
