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

TEST(ShiftJis, Utf8IsToldFromShiftJis) {
  EXPECT_TRUE(IsUtf8("東京タワー"));
  EXPECT_TRUE(IsUtf8("abc"));
  EXPECT_FALSE(IsUtf8("\x93\x8c\x8b\x9e"));  // 東京 in Shift-JIS
  EXPECT_FALSE(IsUtf8("\xE6\x9D"));          // cut short
}

}  // namespace
}  // namespace kartix
