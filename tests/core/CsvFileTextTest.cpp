// Recognising Shift-JIS and UTF-8 CSV files and bringing UTF-8 to Shift-JIS.
#include "model/CsvFileText.h"

#include "common/ShiftJisCodec.h"

#include "SjisLiteral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string Bom = "\xEF\xBB\xBF";

// Valid Shift-JIS: every character one that code page 932 defines. The converter gives U+FFFD
// only for bytes it does not define, since code page 932 has no U+FFFD of its own.
bool IsValidSjisBytes(std::string_view bytes) {
  const std::u16string utf16 = SjisToUtf16(bytes);
  return std::find(utf16.begin(), utf16.end(), u'\uFFFD') == utf16.end();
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
    EXPECT_TRUE(CsvFileTextToSjis(c.file, sjis, error)) << c.what << ": " << error.bytes();
    EXPECT_EQ(sjis, Cp932Text(c.sjis)) << c.what << ": " << Utf8(sjis);
  }
}

// Bytes that read as UTF-8 and as Shift-JIS alike are taken as UTF-8: real Shift-JIS with kana or
// common kanji is never well-formed UTF-8, while UTF-8 Japanese often passes for Shift-JIS.
TEST(CsvFileTextToSjis, TakesBytesValidInBothEncodingsAsUtf8) {
  const struct {
    const char* what;
    std::string file;
    bool converts;
    std::string sjisOrError;
  } cases[] = {
      {"hiragana and CR LF", "あい\r\n", true, SjisBytes("あい\r\n")},
      {"御祝 and a letter", "御祝A", true, SjisBytes("御祝A")},
      {"𠮷 reads as a user-defined pair and half-width katakana", "𠮷,c", false,
       "1行目の「𠮷」（U+20BB7）はこのプログラムで扱えない文字です"},
      {"half-width ﾅｶ in Shift-JIS reads as UTF-8 Ŷ", "\xC5\xB6", false,
       "1行目の「Ŷ」（U+0176）はこのプログラムで扱えない文字です"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(IsValidSjisBytes(c.file)) << c.what;
    Cp932Text sjis;
    Utf8Text error;
    EXPECT_EQ(CsvFileTextToSjis(c.file, sjis, error), c.converts) << c.what;
    EXPECT_EQ(c.converts ? sjis.bytes() : error.bytes(), c.sjisOrError) << c.what;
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
