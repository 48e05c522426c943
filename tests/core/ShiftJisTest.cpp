// Scanning code page 932 text by character and converting it to and from UTF-16.
#include "common/ShiftJis.h"
#include "common/ShiftJisCodec.h"

#include "SjisLiteral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SjisChars, ScansByCharacterNotByte) {
  using Chars = std::vector<std::string_view>;
  const struct {
    std::string text;
    Chars chars;
  } cases[] = {
      {"\x95\x5C\x83\x5C", {"\x95\x5C", "\x83\x5C"}},  // 表ソ: 0x5C is a trail byte here
      {"A\xB6\xDE", {"A", "\xB6", "\xDE"}},            // half-width ｶﾞ is two single bytes
      {"\x81\x20", {"\x81", " "}},                     // a lead byte without a trail byte stands alone
      {"\x82", {"\x82"}},                              // a lead byte at the end
      {"\x80\xFF\xA0", {"\x80", "\xFF", "\xA0"}},      // bytes code page 932 leaves undefined
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SjisChars(c.text), c.chars) << testing::PrintToString(c.text);
  EXPECT_EQ(SjisCharCount(Sjis("御祝A").view()), 3u);
  EXPECT_TRUE(IsSjisDoubleByte(Sjis("御").view()));
  EXPECT_FALSE(IsSjisDoubleByte("A"));
  EXPECT_EQ(SjisFirstChar(Sjis("表示").view()), Sjis("表").view());
}

TEST(SjisToUtf16, GivesOneUnitForEveryScannedCharacter) {
  // Every pair of bytes, followed by a letter: the drawing counts on one unit per character.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string text{static_cast<char>(first), static_cast<char>(second), 'A'};
      ASSERT_EQ(SjisToUtf16(text).size(), SjisCharCount(text)) << first << " " << second;
    }
  }
}

TEST(SjisToUtf16, ReplacesBadBytesWithReplacementCharacters) {
  EXPECT_EQ(SjisToUtf16(Sjis("御祝").view()), u"御祝");
  EXPECT_EQ(SjisToUtf16("\x81\x20\xFF"), u"\uFFFD \uFFFD");
  EXPECT_EQ(SjisToUtf16("\x95\x5C"), u"表");
  EXPECT_EQ(SjisToUtf16(""), u"");
}

TEST(Utf16ToSjis, ReportsTheFirstCharacterItCannotHold) {
  const Cp932Encoding ok = Utf16ToSjis(u"山田　太郎～");
  ASSERT_TRUE(ok);
  ASSERT_NE(ok.text(), nullptr);
  EXPECT_EQ(*ok.text(), Sjis("山田　太郎～"));

  const struct {
    std::u16string text;
    std::size_t offset;
    char32_t character;
  } failures[] = {
      {u"吉𠮷野", 1, U'𠮷'},  // outside the BMP: a surrogate pair
      {u"ab😀", 2, U'😀'},
      {u"〜", 0, U'〜'},  // the JIS wave dash is not the code page's ～
  };
  for (const auto& f : failures) {
    const Cp932Encoding encoding = Utf16ToSjis(f.text);
    EXPECT_FALSE(encoding);
    // A failed conversion has no text to take, not even an empty one.
    EXPECT_EQ(encoding.text(), nullptr);
    EXPECT_EQ(encoding.failedOffset(), f.offset);
    EXPECT_EQ(encoding.failedCharacter(), f.character);
  }
}

TEST(SjisCodec, ControlCharactersKeepTheirCodes) {
  // ICU's table swaps 0x1A, 0x1C and 0x7F; the code page maps every byte below 0x80 to itself.
  std::string controls;
  for (int byte = 0; byte < 0x80; ++byte) controls.push_back(static_cast<char>(byte));
  const std::u16string decoded = SjisToUtf16(controls + Sjis("御").bytes());
  ASSERT_EQ(decoded.size(), 0x81u);
  for (int byte = 0; byte < 0x80; ++byte) EXPECT_EQ(decoded[byte], byte) << byte;
  const Cp932Encoding encoded = Utf16ToSjis(decoded);
  ASSERT_TRUE(encoded);
  EXPECT_EQ(*encoded.text(), Cp932Text(controls) + Sjis("御"));
}

TEST(SjisCodec, JisFormsBecomeCodePageCharacters) {
  const Cp932Encoding encoded = Utf16ToSjis(WithCodePage932Forms(u"10時〜12時 −5 ‖ — ¢£¬¦ ¥"));
  ASSERT_TRUE(encoded);
  EXPECT_EQ(Utf8(*encoded.text()), "10時～12時 －5 ∥ ― ￠￡￢￤ \\");
}
