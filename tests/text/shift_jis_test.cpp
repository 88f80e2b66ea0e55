#include "text/shift_jis.h"

#include <gtest/gtest.h>

#include "engine/prefectures.h"

namespace kartix {
namespace {

TEST(ShiftJis, RoundTripsThePrefecturesAndWindowsOwnCharacters) {
  std::string text = "～－①㈱髙﨑　ﾃｽﾄ,ABC";
  for (int i = 0; i < kPrefectureCount; ++i) text += PrefectureName(i);
  std::string unencodable;
  const auto sjis = Utf8ToShiftJis(text, unencodable);
  ASSERT_TRUE(sjis) << unencodable;
  EXPECT_EQ(sjis->substr(0, 4), "\x81\x60\x81\x7C");  // ～ and － as Windows writes them
  EXPECT_EQ(ShiftJisToUtf8(*sjis), text);
}

TEST(ShiftJis, NamesTheCharacterItCannotHold) {
  for (const char* text : {"東京😀タワー", "𠮷野家"}) {
    std::string unencodable;
    EXPECT_FALSE(Utf8ToShiftJis(text, unencodable)) << text;
    EXPECT_TRUE(unencodable == "😀" || unencodable == "𠮷") << unencodable;
  }
  EXPECT_FALSE(ShiftJisToUtf8("\x81"));  // a lead byte without its trail
}

TEST(ShiftJis, OnlyWellFormedUtf8IsUtf8) {
  const std::pair<const char*, bool> cases[] = {
      {"東京タワー", true},        {"abc", true}, {"\xF0\x9F\x98\x80", true},  // 😀, four bytes
      {"\xF4\x8F\xBF\xBF", true},                                              // U+10FFFF, the last
      {"\x93\x8c\x8b\x9e", false},                                             // 東京 in Shift-JIS
      {"\xE6\x9D", false},                                                     // cut short
      {"\xC0\xAF", false},                                                     // '/' overlong in two bytes
      {"\xE0\x80\xAF", false},                                                 // and in three
      {"\xF0\x80\x80\xAF", false},                                             // and in four
      {"\xED\xA0\x80", false},                                                 // a surrogate, U+D800
      {"\xED\xBF\xBF", false},                                                 // U+DFFF
      {"\xF4\x90\x80\x80", false},                                             // beyond U+10FFFF
      {"\xE6\x9D\xB1\x80", false},                                             // a stray continuation byte
  };
  for (const auto& [bytes, utf8] : cases) EXPECT_EQ(IsUtf8(bytes), utf8) << bytes;
}

}  // namespace
}  // namespace kartix
