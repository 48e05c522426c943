// Recognising the encoding of CSV files (Shift-JIS, UTF-8, UTF-16) and bringing them to Shift-JIS.
#include "model/CsvFileText.h"

#include "common/ShiftJisCodec.h"

#include "SjisLiteral.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string Bom = "\xEF\xBB\xBF";

// Valid Shift-JIS: every character one that code page 932 defines. The converter gives U+FFFD
// only for bytes it does not define, since code page 932 has no U+FFFD of its own.
bool IsValidSjis(std::string_view bytes) {
  const std::u16string utf16 = SjisToUtf16(bytes);
  return std::find(utf16.begin(), utf16.end(), u'\uFFFD') == utf16.end();
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

}  // namespace

TEST(CsvFileTextToSjis, KeepsShiftJisAndConvertsUtf8) {
  const struct {
    const char* what;
    std::string file;
    std::string sjis;
  } cases[] = {
      {"ASCII stays", "a,b\r\n1,2\r\n", "a,b\r\n1,2\r\n"},
      {"Shift-JIS stays", SjisBytes("御祝,山田\r\n表,ソ,能\r\n"), SjisBytes("御祝,山田\r\n表,ソ,能\r\n")},
      {"Shift-JIS with bytes code page 932 leaves undefined stays", SjisBytes("あ") + "\x80\xA0\xFD",
       SjisBytes("あ") + "\x80\xA0\xFD"},
      {"UTF-8 without a mark", "御祝,山田　太郎\r\n表,ソ,能\r\n", SjisBytes("御祝,山田　太郎\r\n表,ソ,能\r\n")},
      {"UTF-8 with the mark, which is dropped", Bom + "御祝,\"山田 \"\"様\"\"\"\r\n",
       SjisBytes("御祝,\"山田 \"\"様\"\"\"\r\n")},
      {"ASCII with the mark", Bom + "a,b", "a,b"},
      {"only the mark", Bom, ""},
      {"a zero byte ends the text before anything is judged", std::string("御祝\0\xFF", 8), SjisBytes("御祝")},
      {"short UTF-8", "御祝", SjisBytes("御祝")},
      {"half-width katakana in UTF-8", "ｶﾞｯｺｳ", SjisBytes("ｶﾞｯｺｳ")},
      {"JIS forms from other programs", Bom + "10時〜12時,−5", SjisBytes("10時～12時,－5")},
  };
  for (const auto& c : cases) {
    Cp932Text sjis;
    Utf8Text error;
    EXPECT_TRUE(CsvFileTextToSjis(c.file, sjis, error)) << c.what << ": " << error;
    EXPECT_EQ(sjis, Cp932Text(c.sjis)) << c.what << ": " << Utf8(sjis);
  }
}

// One text with kanji, kana of both widths, quotes and a quoted line break, in each encoding a CSV
// file comes in; a spreadsheet's Unicode text separates its fields with tabs.
TEST(CsvFileTextToSjis, ReadsJapaneseTextInEveryEncoding) {
  const std::string sjis = SjisBytes("御祝,山田　太郎,\"表 \"\"ソ\"\"\"\r\nﾐｶﾝ,ｶﾞｯｺｳ,\"能\r\n登\"\r\n");
  const std::string utf8 = "御祝,山田　太郎,\"表 \"\"ソ\"\"\"\r\nﾐｶﾝ,ｶﾞｯｺｳ,\"能\r\n登\"\r\n";
  const std::u16string tabbed = u"御祝\t山田　太郎\t\"表 \"\"ソ\"\"\"\r\nﾐｶﾝ\tｶﾞｯｺｳ\t\"能\r\n登\"\r\n";
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"Shift-JIS", sjis},
      {"UTF-8", utf8},
      {"UTF-8 with the mark", Bom + utf8},
      {"UTF-16 little-endian with the mark", Utf16File(tabbed, false)},
      {"UTF-16 big-endian with the mark", Utf16File(tabbed, true)},
  };
  for (const auto& c : cases) {
    Cp932Text converted;
    Utf8Text error;
    EXPECT_TRUE(CsvFileTextToSjis(c.file, converted, error)) << c.what << ": " << error;
    EXPECT_EQ(converted, Cp932Text(sjis)) << c.what << ": " << Utf8(converted);
  }
}

// Bytes that read as UTF-8 and as Shift-JIS alike are taken as the reading that is Japanese:
// half-width katakana pairs such as ﾐｶ are also UTF-8 of other scripts (ж), while UTF-8 Japanese
// often passes for Shift-JIS kanji.
TEST(CsvFileTextToSjis, WeighsBytesValidInBothEncodingsAsJapanese) {
  const struct {
    const char* what;
    std::string file;
    bool converts;
    std::string sjisOrError;
  } cases[] = {
      {"Shift-JIS ﾐｶ,ﾎｱ, which UTF-8 reads ж,α", SjisBytes("ﾐｶ,ﾎｱ"), true, SjisBytes("ﾐｶ,ﾎｱ")},
      {"Shift-JIS ﾅｵ, which UTF-8 reads ŵ", SjisBytes("ﾅｵ"), true, SjisBytes("ﾅｵ")},
      {"Shift-JIS ﾅｶ, which UTF-8 reads Ŷ", SjisBytes("ﾅｶ"), true, SjisBytes("ﾅｶ")},
      {"lines of half-width names in Shift-JIS", SjisBytes("ﾐｶ,ﾎｱ,ﾅｵ\r\nﾏｲ,ﾆｼ,ﾐｷ\r\n"), true,
       SjisBytes("ﾐｶ,ﾎｱ,ﾅｵ\r\nﾏｲ,ﾆｼ,ﾐｷ\r\n")},
      {"a long file of half-width names in Shift-JIS", Repeated(SjisBytes("ﾐｶ,ﾎｱ\r\n"), 1500), true,
       Repeated(SjisBytes("ﾐｶ,ﾎｱ\r\n"), 1500)},
      {"UTF-8 hiragana and CR LF", "あい\r\n", true, SjisBytes("あい\r\n")},
      {"a long UTF-8 file, its characters across the detector's first 8,000 bytes", "a" + Repeated("あい\r\n", 1500),
       true, "a" + Repeated(SjisBytes("あい\r\n"), 1500)},
      {"UTF-8 御祝 and a letter", "御祝A", true, SjisBytes("御祝A")},
      {"UTF-8 𠮷, whose bytes are a user-defined pair and half-width katakana", "𠮷,c", false,
       "1行目の「𠮷」（U+20BB7）はこのプログラムで扱えない文字です"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(IsValidSjis(c.file)) << c.what;
    Cp932Text sjis;
    Utf8Text error;
    EXPECT_EQ(CsvFileTextToSjis(c.file, sjis, error), c.converts) << c.what << ": " << error;
    EXPECT_EQ(c.converts ? sjis.bytes() : error.bytes(), c.sjisOrError) << c.what;
  }
}

// Tabs become the commas the CSV reader splits at, without any field joining or splitting.
TEST(CsvFileTextToSjis, ReadsSpreadsheetUnicodeTextAsCsv) {
  const struct {
    const char* what;
    std::u16string text;
    std::string sjis;
  } cases[] = {
      {"empty fields stay", u"御祝\t\t山田\t", SjisBytes("御祝,,山田,")},
      {"a comma or a quote in an unquoted field", u"山田,太郎\t表\"ソ", SjisBytes("\"山田,太郎\",\"表\"\"ソ\"")},
      {"a quoted field keeps its tab and line break", u"\"a\tb\r\nc\"\td\r\n", "\"a\tb\r\nc\",d\r\n"},
      {"a quote never closed runs to the end", u"a\t\"b\tc\r\nd", "a,\"b\tc\r\nd"},
      {"a zero character ends the text", std::u16string(u"a\tb\0c\td", 7), "a,b"},
      {"only the mark", u"", ""},
  };
  for (const auto& c : cases) {
    for (const bool bigEndian : {false, true}) {
      Cp932Text sjis;
      Utf8Text error;
      EXPECT_TRUE(CsvFileTextToSjis(Utf16File(c.text, bigEndian), sjis, error)) << c.what << ": " << error;
      EXPECT_EQ(sjis, Cp932Text(c.sjis)) << c.what << ": " << Utf8(sjis);
    }
  }
}

TEST(CsvFileTextToSjis, NamesTheLineAndTheCharacterItCannotHold) {
  const struct {
    const char* what;
    std::string file;
    std::string error;
  } cases[] = {
      {"third line", "a\r\nb\r\n𠮷野,c\r\n", "3行目の「𠮷」（U+20BB7）はこのプログラムで扱えない文字です"},
      {"lone CR and lone LF count as breaks", "御祝\rb\n\r\n😀",
       "4行目の「😀」（U+1F600）はこのプログラムで扱えない文字です"},
      {"a quoted line break counts as a line", "\"御祝\r\n山田\",♡",
       "2行目の「♡」（U+2661）はこのプログラムで扱えない文字です"},
      {"with the mark", Bom + "御祝\r\né", "2行目の「é」（U+00E9）はこのプログラムで扱えない文字です"},
      {"bytes after the mark that are not UTF-8", Bom + "御祝\r\n" + SjisBytes("山田"),
       "2行目にUTF-8として読めないバイトがあります"},
      {"a sequence cut short after the mark", Bom + "a\xE3\x81", "1行目にUTF-8として読めないバイトがあります"},
      {"UTF-16", Utf16File(u"御祝\t山田\r\n♡", false), "2行目の「♡」（U+2661）はこのプログラムで扱えない文字です"},
      {"UTF-16 with an unpaired surrogate", Utf16File(u"a\r\nb" + std::u16string(1, char16_t(0xD800)) + u"c", true),
       "2行目にUTF-16として読めないバイトがあります"},
      {"UTF-16 with a last byte that makes no unit", Utf16File(u"御祝\r\n", false) + "a",
       "2行目にUTF-16として読めないバイトがあります"},
  };
  for (const auto& c : cases) {
    Cp932Text sjis("unchanged");
    Utf8Text error;
    EXPECT_FALSE(CsvFileTextToSjis(c.file, sjis, error)) << c.what;
    EXPECT_EQ(error, Utf8Text(c.error)) << c.what;
    EXPECT_EQ(sjis, Cp932Text("unchanged")) << c.what;
  }
}

// Ill-formed UTF-8 without a mark is not UTF-8, so the bytes stay as Shift-JIS.
TEST(CsvFileTextToSjis, ReadsIllFormedUtf8AsShiftJis) {
  const std::string cases[] = {
      "\xC0\xAF",          // overlong '/'
      "\xE0\x80\xAF",      // overlong '/'
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xE3\x81",          // cut short
      "\xE3\x81\x82\x81",  // あ and a stray continuation byte
      "\xF5\x80\x80\x80",
  };
  for (const std::string& file : cases) {
    Cp932Text sjis;
    Utf8Text error;
    EXPECT_TRUE(CsvFileTextToSjis(file, sjis, error)) << testing::PrintToString(file);
    EXPECT_EQ(sjis, Cp932Text(file));
  }
}
