// The three kinds of text the core keeps apart: document text, messages and paths.
#include "common/Cp932Encoding.h"
#include "common/Cp932Text.h"
#include "common/LocalPath.h"
#include "common/ShiftJisCodec.h"
#include "common/Utf8Text.h"
#include "common/WidthConversion.h"
#include "model/FileIo.h"
#include "model/TThNoshiManager.h"

#include "SjisLiteral.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace {

template <typename From, typename To>
constexpr bool Crosses = std::is_convertible_v<From, To> || std::is_constructible_v<To, From>;

// None of the three becomes another, and a bare std::string becomes none of them unasked.
static_assert(!Crosses<LocalPath, Cp932Text>);
static_assert(!Crosses<Cp932Text, LocalPath>);
static_assert(!Crosses<Utf8Text, Cp932Text>);
static_assert(!Crosses<Cp932Text, Utf8Text>);
static_assert(!Crosses<LocalPath, Utf8Text>);
static_assert(!Crosses<Utf8Text, LocalPath>);
static_assert(!std::is_convertible_v<std::string, Cp932Text>);
static_assert(!std::is_convertible_v<std::string, LocalPath>);
static_assert(!std::is_convertible_v<std::string, Utf8Text>);
// Nor do they fall back to their bytes where a view is taken.
static_assert(!std::is_convertible_v<Cp932Text, std::string_view>);
static_assert(!std::is_convertible_v<LocalPath, std::string_view>);

// A path passed as document text, or text passed as a path, does not compile.
static_assert(!std::is_invocable_v<decltype(&ToFullWidth), const LocalPath&>);
static_assert(std::is_invocable_v<decltype(&ToFullWidth), const Cp932Text&>);
static_assert(!std::is_invocable_v<decltype(&TThNoshiManager::LoadFromFile), TThNoshiManager&, const Cp932Text&>);
static_assert(!std::is_invocable_v<decltype(&TThNoshiManager::LoadFromFile), TThNoshiManager&, const std::string&>);
static_assert(std::is_invocable_v<decltype(&TThNoshiManager::LoadFromFile), TThNoshiManager&, const LocalPath&>);
static_assert(!std::is_invocable_v<decltype(&FileExists), const Cp932Text&>);

// The text of a conversion is reached only through the check.
static_assert(!std::is_convertible_v<Cp932Encoding, Cp932Text>);
static_assert(!std::is_convertible_v<Cp932Encoding, bool>);

}  // namespace

TEST(Cp932Text, KeepsItsBytesAndJoinsWithItsOwnKind) {
  const Cp932Text name = Sjis("山田");
  EXPECT_EQ(name.bytes(), "\x8E\x52\x93\x63");
  EXPECT_EQ(name.view().size(), 4u);
  EXPECT_EQ(name + Sjis("様"), Sjis("山田様"));
  Cp932Text text;
  EXPECT_TRUE(text.empty());
  text += name;
  EXPECT_EQ(text, name);
  EXPECT_LT(Cp932Text("A"), Cp932Text("B"));
}

TEST(LocalPath, NamesAreAppendedToAFolderAsTheyAre) {
  const LocalPath folder("/home/user/\xE3\x81\xAE\xE3\x81\x97/");  // のし, as a UTF-8 file system names it
  EXPECT_EQ(folder + "bg/" + "0.png", LocalPath("/home/user/\xE3\x81\xAE\xE3\x81\x97/bg/0.png"));
  EXPECT_STREQ(LocalPath("/tmp/a").c_str(), "/tmp/a");
}

TEST(Cp932Encoding, AFailureHasNoTextAndNamesTheCharacter) {
  const struct {
    const char* what;
    std::u16string text;
    std::size_t offset;
    char32_t character;
  } failures[] = {
      {"a character outside the basic plane", u"吉𠮷", 1, U'𠮷'},
      {"an emoji after ASCII", u"Kelvane 😀", 8, U'😀'},
  };
  for (const auto& f : failures) {
    Cp932Encoding encoding = Utf16ToSjis(f.text);
    EXPECT_FALSE(encoding) << f.what;
    EXPECT_EQ(encoding.text(), nullptr) << f.what;
    EXPECT_EQ(std::as_const(encoding).text(), nullptr) << f.what;
    EXPECT_EQ(encoding.failedOffset(), f.offset) << f.what;
    EXPECT_EQ(encoding.failedCharacter(), f.character) << f.what;
  }
  const Cp932Encoding held = Utf16ToSjis(u"御祝");
  ASSERT_TRUE(held);
  ASSERT_NE(held.text(), nullptr);
  EXPECT_EQ(*held.text(), Sjis("御祝"));
}
