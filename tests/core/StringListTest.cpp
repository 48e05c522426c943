// Cutting CSV text into records and records into fields, Shift-JIS character by character.
#include "model/TThStringList.h"

#include "SjisLiteral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts Records(std::string_view text) {
  TThStringList list;
  // SetTextStr replaces the list with the records cut from the text, and each one is then read
  // back by index.
  list.SetTextStr(text);
  Texts records;
  for (int i = 0; i < list.Count(); ++i) records.emplace_back(list.Strings(i));
  return records;
}

// Every field of a one-record list, asked one column at a time as the rows ask for them.
// The record's fields column by column; the one-pass Fields must give the same.
Texts Fields(const std::string& record) {
  TThStringList list;
  list.Add(record);
  std::vector<Cp932Text> typed;
  for (int column = 0; column < list.FieldCount(0); ++column) typed.push_back(list.Field(0, column));
  EXPECT_EQ(list.Fields(0), typed) << Utf8(record);
  Texts fields;
  for (const Cp932Text& field : typed) fields.push_back(field.bytes());
  return fields;
}

Texts SjisAll(std::initializer_list<const char*> utf8) {
  // Each UTF-8 literal becomes its code page 932 bytes, which is the form the list works on.
  Texts texts;
  for (const char* text : utf8) texts.push_back(SjisBytes(text));
  return texts;
}

}  // namespace

TEST(TThStringListSetTextStr, CutsRecordsAtLineBreaksOutsideQuotes) {
  const struct {
    const char* what;
    std::string text;
    Texts records;
  } cases[] = {
      {"three lines, no final break", "A,1\r\nB,2\r\nC,3", {"A,1", "B,2", "C,3"}},
      {"three lines, final CR LF", "A,1\r\nB,2\r\nC,3\r\n", {"A,1", "B,2", "C,3"}},
      {"lone CR and lone LF", "a\rb\nc", {"a", "b", "c"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"empty line", "a\r\n\r\nb", {"a", "", "b"}},
      {"only a break", "\r\n", {""}},
      {"nothing", "", {}},
      {"quoted CR LF stays in the record", "\"x\r\ny\",z\r\nw", {"\"x\r\ny\",z", "w"}},
      {"doubled quote does not close", "\"a\"\"\r\nb\"\r\nc", {"\"a\"\"\r\nb\"", "c"}},
      {"quote inside a field opens a run", "ab\"c\r\nd\"e\r\nf", {"ab\"c\r\nd\"e", "f"}},
      {"unclosed quote runs to the end", "a,\"b\r\nc\r\n", {"a,\"b\r\nc\r\n"}},
      {"zero byte ends the text", std::string("a\r\nb\0c\r\nd", 10), {"a", "b"}},
      {"lead byte before a break", "\x81\r\nx", {"\x81", "x"}},
  };
  // A break ends a record only outside quotes. CR LF counts as one break but LF CR as two, and a
  // break at the end of the text adds no empty record. A quote opens a run even in the middle of a
  // field, and a zero byte stops the scan. A lead byte before CR does not swallow the CR as its
  // trail byte.
  for (const auto& c : cases) EXPECT_EQ(Records(c.text), c.records) << c.what;
}

TEST(TThStringListSetTextStr, ReplacesWhatTheListHeld) {
  TThStringList list;
  list.SetTextStr("a\r\nb");
  // The second call replaces the list, so only "c" remains.
  list.SetTextStr("c");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Strings(0), "c");
  // Indexes past the end or below zero read as the empty text rather than failing.
  EXPECT_EQ(list.Strings(1), "");
  EXPECT_EQ(list.Strings(-1), "");
}

TEST(TThStringListField, SplitsByTheQuoteAwareRules) {
  const struct {
    const char* what;
    std::string record;
    Texts fields;
  } cases[] = {
      {"full-width space, quoted doubled quote, empty, letter", SjisBytes("山田　太郎,\"a \"\"b\"\"\",,X"),
       SjisAll({"山田　太郎", "a \"b\"", "", "X"})},
      {"quoted CR LF", "\"x\r\ny\",z", {"x\r\ny", "z"}},
      {"trailing comma adds an empty field", "A,", {"A", ""}},
      {"leading comma starts with an empty field", ",A", {"", "A"}},
      {"two commas enclose an empty field", "a,,b", {"a", "", "b"}},
      {"empty record has no fields", "", {}},
      {"tab splits an unquoted field", "a\tb", {"a", "b"}},
      {"half-width spaces are kept at both ends", " a ,b ", {" a ", "b "}},
      {"separators around a comma are skipped", "a\t,\tb", {"a", "b"}},
      {"comma followed only by separators adds nothing", "a,\t", {"a"}},
      {"only separators", "\t\x01\x1F", {}},
      {"text after the closing quote is a field of its own", "\"ab\"cd,e", {"ab", "cd", "e"}},
      {"comma inside quotes", "\"a,b\",c", {"a,b", "c"}},
      {"empty quoted field", "\"\"", {""}},
      {"quote inside an unquoted field is kept", "ab\"c,d", {"ab\"c", "d"}},
      {"unclosed quote keeps all to the end", "\"ab,\"\"c", {"ab,\"c"}},
      {"lower-case tokens in the data become spaces", "x#space_zen#y,#Space_Han#z", {SjisBytes("x　y"), " z"}},
      {"zero byte ends the record", std::string("a,b\0,c", 6), {"a", "b"}},
      // Second bytes 0x5C and 0x7C, beside commas and quotes.
      {"表 ソ 能 between commas", SjisBytes("表,ソ,能"), SjisAll({"表", "ソ", "能"})},
      {"表 ソ 能 inside and around quotes", SjisBytes("\"表\",\"ソ\"\"能\",能\"表"),
       SjisAll({"表", "ソ\"能", "能\"表"})},
      {"能 before a trailing comma", SjisBytes("能,"), SjisAll({"能", ""})},
      {"lead byte without its trail byte", "\x81,a,\x82", {"\x81", "a", "\x82"}},
      {"half-width katakana", SjisBytes("ｶﾞｯｺｳ,ﾃｽﾄ"), SjisAll({"ｶﾞｯｺｳ", "ﾃｽﾄ"})},
  };
  // Each record is split both column by column and in one pass by the Fields helper. Both must
  // agree with the expected fields, which covers several rules. Tabs and bytes below a space act
  // as separators around commas, half-width spaces stay, and text after a closing quote starts a
  // field of its own.
  for (const auto& c : cases) EXPECT_EQ(Fields(c.record), c.fields) << c.what << ": " << Utf8(c.record);
}

TEST(TThStringListField, OutOfRangeIndexesGiveTheEmptyText) {
  TThStringList list;
  list.SetTextStr("a,b,c\r\nd");
  const struct {
    int index;
    int column;
    const char* field;
  } cases[] = {
      {0, 2, "c"}, {0, 3, ""}, {0, 5, ""}, {0, -1, ""}, {1, 0, "d"}, {1, 1, ""}, {2, 0, ""}, {-1, 0, ""},
  };
  // Rows and columns outside the table, negative ones included, give the empty text; row 1 has
  // only its column 0.
  for (const auto& c : cases)
    EXPECT_EQ(list.Field(c.index, c.column), Cp932Text(c.field)) << c.index << "," << c.column;
  EXPECT_EQ(list.FieldCount(0), 3);
  // A row that does not exist has no fields.
  EXPECT_EQ(list.FieldCount(2), 0);
}

TEST(TThStringListSpaces, ProtectFindsFullWidthSpacesByCharacter) {
  const struct {
    const char* what;
    std::string text;
    std::string protectedText;
  } cases[] = {
      {"both kinds", SjisBytes("山田　太郎 様"), SjisBytes("山田#SPACE_ZEN#太郎#SPACE_HAN#様")},
      {"堰@ holds the bytes 81 40 across two characters", SjisBytes("堰@"), SjisBytes("堰@")},
      {"lead byte before a space", "\x81 \x81\x40", "\x81#SPACE_HAN##SPACE_ZEN#"},
      {"nothing to protect", SjisBytes("表ソ能"), SjisBytes("表ソ能")},
  };
  for (const auto& c : cases) {
    // Searching by bytes would find the full-width space 81 40 inside 堰@ and after a lone 81.
    // Scanning by character finds only the real spaces, and restoring must give back the exact
    // input.
    EXPECT_EQ(TThStringList::ProtectSpaces(c.text), c.protectedText) << c.what;
    EXPECT_EQ(TThStringList::RestoreSpaces(c.protectedText), c.text) << c.what;
  }
}

TEST(TThStringListSpaces, RestoreIgnoresLetterCase) {
  const struct {
    std::string text;
    std::string restored;
  } cases[] = {
      {"#space_zen##SPACE_han#", SjisBytes("　 ")},
      {"a#Space_Han#b", "a b"},
      {"#SPACE_ZEN", "#SPACE_ZEN"},
      {"#SPACE-HAN#", "#SPACE-HAN#"},
  };
  // Tokens match in any letter case, but one without its closing # or spelled with a hyphen is
  // left as it stands.
  for (const auto& c : cases) EXPECT_EQ(TThStringList::RestoreSpaces(c.text), c.restored) << c.text;
}
