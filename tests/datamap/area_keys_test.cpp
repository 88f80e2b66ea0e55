/*
 * Tests for how free-form area keys resolve to prefectures and municipalities. Prefectures are
 * matched by PrefectureOfKey, and either level is matched by MatchAreaKey. The tests check the JIS
 * code order against PrefectureName and PrefectureCode, many spellings of one prefecture, and the
 * Japanese message that explains each failed match. FixtureResolver provides the municipal table.
 */
#include "datamap/area_keys.h"

#include <gtest/gtest.h>

#include "engine/prefectures.h"
#include "municipal/fixture_names.h"

namespace kartix {
namespace {

TEST(AreaKeys, PrefectureCodesInTheirOwnOrder) {
  // The codes follow JIS X 0401, not the map's index order.
  const char* const by_code[] = {"北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県",   "福島県", "茨城県",
                                 "栃木県", "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県",
                                 "石川県", "福井県", "山梨県", "長野県", "岐阜県", "静岡県",   "愛知県", "三重県",
                                 "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県", "鳥取県", "島根県",
                                 "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県",   "高知県", "福岡県",
                                 "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
  // Each code from 1 to kPrefectureCount goes from key to index to name, and back to the code. The
  // "code - 1" adjusts the 1-based code for the 0-based array.
  for (int code = 1; code <= kPrefectureCount; ++code) {
    const std::optional<int> index = PrefectureOfKey(std::to_string(code));
    ASSERT_TRUE(index) << code;
    EXPECT_EQ(PrefectureName(*index), by_code[code - 1]) << code;
    EXPECT_EQ(PrefectureCode(*index), code);
  }
}

TEST(AreaKeys, SpellingsOfPrefectures) {
  // Full-width digits and letters, surrounding ASCII or ideographic spaces, an upper- or
  // lower-case JP- prefix, and a missing 都/府/県 suffix are all accepted. A three-digit "001", a
  // one-digit "JP-1", and any fragment of a name are refused. A 5-digit code ending in 000 or a
  // 6-digit code with a correct check digit names the prefecture itself; "13100" does not.
  const struct {
    std::string key;
    std::string prefecture;  // "" for none
  } cases[] = {
      {"13", "東京都"},
      {"01", "北海道"},
      {"1", "北海道"},
      {"47", "沖縄県"},
      {"１３", "東京都"},
      {" 13 ", "東京都"},
      {"　13　", "東京都"},
      {"0", ""},
      {"48", ""},
      {"001", ""},
      {"JP-13", "東京都"},
      {"jp-01", "北海道"},
      {"ＪＰ－２６", "京都府"},
      {"JP-1", ""},
      {"JP-48", ""},
      {"JP13", ""},
      {"13000", "東京都"},
      {"130001", "東京都"},
      {"130002", ""},
      {"13100", ""},
      {"東京都", "東京都"},
      {"東京", "東京都"},
      {"京都", "京都府"},
      {"京都府", "京都府"},
      {"大阪", "大阪府"},
      {"大阪府", "大阪府"},
      {"北海道", "北海道"},
      {"神奈川", "神奈川県"},
      {"鹿児島県", "鹿児島県"},
      {"東京 都", "東京都"},
      // Never a part of a name: 京都 is not the end of 東京都.
      {"京", ""},
      {"都", ""},
      {"東", ""},
      {"北海", ""},
      {"東京府", ""},
      {"京都都", ""},
      {"大阪市", ""},
      {"Tokyo", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::optional<int> index = PrefectureOfKey(c.key);
    // Wrapping the name in std::string gives both branches of the conditional one type, so ""
    // stands for no match.
    EXPECT_EQ(index ? std::string(PrefectureName(*index)) : "", c.prefecture) << c.key;
  }
}

TEST(AreaKeys, EitherLevelAndWhyNot) {
  // The fixture table holds a 府中市 in two prefectures and a 横浜市 split into wards. Many of the
  // refusals below rely on these.
  const MunicipalResolver* resolver = &FixtureResolver();
  const struct {
    std::string key;
    WardMode mode;
    // A case either names an area and leaves "why" empty, or names no area and gives the reason.
    // The mode decides whether ward names or city names are expected.
    std::string area;  // MapAreaName of the match, or "" for none
    std::string why;   // the reason for none
  } cases[] = {
      {"東京", WardMode::kSeparate, "東京都", ""},
      {"13", WardMode::kSeparate, "東京都", ""},
      {"13206", WardMode::kSeparate, "東京都府中市", ""},
      {"横浜市鶴見区", WardMode::kSeparate, "神奈川県横浜市鶴見区", ""},
      {"横浜市", WardMode::kMerged, "神奈川県横浜市", ""},
      {"Tokio", WardMode::kSeparate, "",
       "に当たる都道府県・市区町村がありません（都道府県か市区町村の名前かコードを書いてください）"},
      {"48", WardMode::kSeparate, "", "に当たる都道府県がありません（都道府県コードは 1〜47 です）"},
      {"府中市", WardMode::kSeparate, "",
       "は 東京都府中市・広島県府中市 のどれか決まりません（都道府県名から書いてください）"},
      {"131017", WardMode::kSeparate, "", "の検査数字が合いません（6 桁なら 131016 です）"},
      {"130002", WardMode::kSeparate, "", "の検査数字が合いません（6 桁なら 130001 です）"},
      {"横浜市", WardMode::kSeparate, "",
       "は区に分かれた市です（区ごとの地図なので 横浜市鶴見区 のように区で書いてください）"},
      {"横浜市西区", WardMode::kMerged, "",
       "は政令指定都市の区です（区を市にまとめた地図なので 横浜市 のように市で書いてください）"},
      {"鶴見区", WardMode::kMerged, "",
       "は政令指定都市の区です（区を市にまとめた地図なので 横浜市・大阪市 のように市で書いてください）"},
  };
  for (const auto& c : cases) {
    const KeyMatch m = MatchAreaKey(c.key, resolver, c.mode);
    EXPECT_EQ(m.area ? MapAreaName(*m.area, resolver) : "", c.area) << c.key;
    EXPECT_EQ(m.why, c.why) << c.key;
  }
  // Without a municipal table, only prefectures.
  EXPECT_TRUE(MatchAreaKey("東京都", nullptr, WardMode::kSeparate).area);
  EXPECT_FALSE(MatchAreaKey("13206", nullptr, WardMode::kSeparate).area);
}

}  // namespace
}  // namespace kartix
