// Full-width and half-width forms of code page 932 text.
#include "common/WidthConversion.h"

#include "SjisLiteral.h"

#include <gtest/gtest.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

TEST(WidthConversion, ToFullWidth) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {
      {"1 A", "１　Ａ"},
      {"ｶﾞｷﾞﾊﾟ", "ガギパ"},  // a sound mark joins its kana
      {"ﾞﾟ", "゛゜"},        // a lone sound mark becomes the spacing mark
      {"ｱｲｳｰ｢｣", "アイウー「」"},
      {"#\\", "＃＼"},
      {"御祝", "御祝"},
      {"a\r\nb", "ａ\r\nｂ"},  // line breaks pass unchanged
      {"御祝 12号", "御祝　１２号"},
      {"ｶﾞ1", "ガ１"},  // half-width kana with ASCII: all through the transliterator
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(ToFullWidth(Sjis(c.from))), c.to) << c.from;
}

// ASCII and the space are widened without the transliterator: every one must come out as the
// transliterator makes it.
TEST(WidthConversion, WidensAsciiAsTheTransliterator) {
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<icu::Transliterator> widen(
      icu::Transliterator::createInstance("Halfwidth-Fullwidth", UTRANS_FORWARD, error));
  ASSERT_TRUE(U_SUCCESS(error));
  for (char c = ' '; c <= '~'; ++c) {
    icu::UnicodeString expected(static_cast<char16_t>(c));
    widen->transliterate(expected);
    std::string utf8;
    expected.toUTF8String(utf8);
    EXPECT_EQ(Utf8(ToFullWidth(Cp932Text(std::string(1, c)))), utf8) << c;
  }
}

TEST(WidthConversion, ToHalfWidth) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {
      {"＃", "#"},  {"＼", "\\"},     {"ＡＢＣ１", "ABC1"},
      {"ガ", "ｶﾞ"}, {"あ御", "あ御"}, {"￥", "￥"},  // its half-width form ¥ has no place in code page 932: kept
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(ToHalfWidth(Sjis(c.from))), c.to) << c.from;
}

TEST(WidthConversion, KeepsBadBytesAndConvertsTheRest) {
  EXPECT_EQ(ToFullWidth(Cp932Text("A\xFF"
                                  "B\x81")),
            Sjis("Ａ") + Cp932Text("\xFF") + Sjis("Ｂ") + Cp932Text("\x81"));
  EXPECT_EQ(ToHalfWidth(Sjis("Ａ") + Cp932Text("\x80")), Cp932Text("A\x80"));
}

TEST(WidthConversion, HasNoLengthLimit) {
  Cp932Text longText;
  for (int i = 0; i < 3000; ++i) longText += Cp932Text("ab");
  const Cp932Text converted = ToFullWidth(longText);
  EXPECT_EQ(converted.size(), longText.size() * 2);
  EXPECT_EQ(ToHalfWidth(converted), longText);
}
