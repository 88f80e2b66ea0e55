#include "municipal/municipal_resolver.h"

#include <gtest/gtest.h>

#include "municipal/fixture_names.h"

namespace kartix {
namespace {

using Kind = MunicipalMatch::Kind;

// What a key resolves to, written out: the kind, then the names of the areas.
std::string Described(const MunicipalMatch& m) {
  static const char* const kinds[] = {"found", "ambiguous", "none", "other mode", "wrong check digit"};
  std::string text = kinds[static_cast<int>(m.kind)];
  for (const MunicipalArea a : m.areas) text += " " + FixtureResolver().AreaName(a);
  return text;
}

TEST(MunicipalResolver, KeysInBothWardModes) {
  const struct {
    std::string key;
    std::string separate;  // wards one by one
    std::string merged;    // wards merged into their city
  } cases[] = {
      // Codes: five digits, six with the check digit, four as a spreadsheet saves 01202.
      {"13206", "found 東京都府中市", "found 東京都府中市"},
      {"132063", "found 東京都府中市", "found 東京都府中市"},
      {"132064", "wrong check digit", "wrong check digit"},
      {"1202", "found 北海道函館市", "found 北海道函館市"},
      {"０１２０２", "found 北海道函館市", "found 北海道函館市"},
      {" 13206　", "found 東京都府中市", "found 東京都府中市"},
      {"13999", "none", "none"},
      // A ward's code, and the city's own.
      {"14101", "found 神奈川県横浜市鶴見区", "other mode 神奈川県横浜市鶴見区"},
      {"14100", "other mode 神奈川県横浜市", "found 神奈川県横浜市"},
      {"141003", "other mode 神奈川県横浜市", "found 神奈川県横浜市"},
      {"27100", "other mode 大阪府大阪市", "found 大阪府大阪市"},
      // Names with and without the prefecture.
      {"東京都府中市", "found 東京都府中市", "found 東京都府中市"},
      {"広島県府中市", "found 広島県府中市", "found 広島県府中市"},
      {"府中市", "ambiguous 東京都府中市 広島県府中市", "ambiguous 東京都府中市 広島県府中市"},
      {"府中町", "found 広島県安芸郡府中町", "found 広島県安芸郡府中町"},
      {"東京都 府中市", "found 東京都府中市", "found 東京都府中市"},
      {"伊達市", "ambiguous 北海道伊達市 福島県伊達市", "ambiguous 北海道伊達市 福島県伊達市"},
      {"府中", "none", "none"},
      {"東京都広島県府中市", "none", "none"},
      // 郡, optional; 泊村 is twice in 北海道 and only its 郡 tells them apart.
      {"洞爺湖町", "found 北海道虻田郡洞爺湖町", "found 北海道虻田郡洞爺湖町"},
      {"虻田郡洞爺湖町", "found 北海道虻田郡洞爺湖町", "found 北海道虻田郡洞爺湖町"},
      {"北海道虻田郡洞爺湖町", "found 北海道虻田郡洞爺湖町", "found 北海道虻田郡洞爺湖町"},
      {"北海道泊村", "ambiguous 北海道古宇郡泊村 北海道国後郡泊村", "ambiguous 北海道古宇郡泊村 北海道国後郡泊村"},
      {"古宇郡泊村", "found 北海道古宇郡泊村", "found 北海道古宇郡泊村"},
      // Wards: with their city, with the prefecture too, or alone.
      {"横浜市鶴見区", "found 神奈川県横浜市鶴見区", "other mode 神奈川県横浜市鶴見区"},
      {"神奈川県横浜市鶴見区", "found 神奈川県横浜市鶴見区", "other mode 神奈川県横浜市鶴見区"},
      {"鶴見区", "ambiguous 神奈川県横浜市鶴見区 大阪府大阪市鶴見区",
       "other mode 神奈川県横浜市鶴見区 大阪府大阪市鶴見区"},
      {"横浜市", "other mode 神奈川県横浜市", "found 神奈川県横浜市"},
      {"神奈川県横浜市", "other mode 神奈川県横浜市", "found 神奈川県横浜市"},
      // 北区 is a special ward of Tokyo and a ward of two cities: merged,
      // only Tokyo's is an area of the map.
      {"北区", "ambiguous 北海道札幌市北区 東京都北区 大阪府大阪市北区", "found 東京都北区"},
      {"東京都北区", "found 東京都北区", "found 東京都北区"},
      {"中央区", "ambiguous 北海道札幌市中央区 東京都中央区", "found 東京都中央区"},
      // 所属未定地 has no code, but a name.
      {"北海道所属未定地", "found 北海道所属未定地", "found 北海道所属未定地"},
      {"", "none", "none"},
  };
  const MunicipalResolver& resolver = FixtureResolver();
  for (const auto& c : cases) {
    EXPECT_EQ(Described(resolver.Resolve(c.key, WardMode::kSeparate)), c.separate) << c.key;
    EXPECT_EQ(Described(resolver.Resolve(c.key, WardMode::kMerged)), c.merged) << c.key;
  }
}

}  // namespace
}  // namespace kartix
