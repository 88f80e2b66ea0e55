// The small municipal table of the tests (municip_fixture.txt): 札幌市's wards
// and 郡 of 北海道, two 伊達市 and two 泊村, 所属未定地, Tokyo's special wards
// and 府中市, the wards of 横浜市, 川崎市 and 大阪市 (鶴見区 twice, 北区 three
// times), 広島県's 府中市 and 府中町.
#pragma once

#include <gtest/gtest.h>

#include "municipal/municipal_names.h"
#include "municipal/municipal_resolver.h"

namespace kartix {

inline const std::filesystem::path kFixtureNamesFile =
    std::filesystem::path(KARTIX_SOURCE_DIR) / "tests/municipal/municip_fixture.txt";

inline const MunicipalNames& FixtureNames() {
  static const MunicipalNames names = [] {
    MunicipalNames read;
    const std::string why = ReadMunicipalNames(kFixtureNamesFile, read);
    EXPECT_EQ(why, "");
    return read;
  }();
  return names;
}

inline const MunicipalResolver& FixtureResolver() {
  static const MunicipalResolver resolver(FixtureNames());
  return resolver;
}

}  // namespace kartix
