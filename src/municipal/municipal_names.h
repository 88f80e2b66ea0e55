// The municipalities of the map data, as data/municip.txt lists them: one
// entry per municipality, special ward of Tokyo, ward of a designated city
// (政令指定都市) or 所属未定地, in the order of the file, each with its
// polygons in the municipal polygon file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kartix {

struct MunicipalEntry {
  int code = 0;                // five digits; 0 for 所属未定地, which has none
  int prefecture = 0;          // index as in engine/prefectures.h
  std::string county_or_city;  // the 郡, or the designated city of a ward, or ""
  std::string name;            // "府中市", "鶴見区", "洞爺湖町", "所属未定地"
  int first = 0;               // its polygons: first and count
  int count = 0;
  int city = -1;  // a ward's index in MunicipalNames::cities, else -1
};

// A city made of wards: the map holds its wards, and a table may name the
// city as a whole (横浜市) where the wards are merged.
struct DesignatedCity {
  int code = 0;  // its lowest ward's code with the last digit 0: 14100 for 14101…
  int prefecture = 0;
  std::string name;        // "横浜市"
  std::vector<int> wards;  // entry indices, in the order of the file
};

struct MunicipalNames {
  std::vector<MunicipalEntry> entries;
  std::vector<DesignatedCity> cities;
};

// Reads the table: UTF-8, a header line, then tab-separated lines of code,
// prefecture, county_or_city, name, first, count. "" or the first bad line
// and what is wrong with it; `names` is changed only on success.
std::string ParseMunicipalNames(std::string_view text, MunicipalNames& names);

// The file read whole, or a message naming it and the failure.
std::string ReadMunicipalNames(const std::filesystem::path& path, MunicipalNames& names);

// The name that tells an entry from any other: prefecture, 郡 or city,
// name ("北海道古宇郡泊村", "神奈川県横浜市鶴見区", "東京都府中市").
std::string FullName(const MunicipalNames& names, int entry);

// "神奈川県横浜市".
std::string CityFullName(const MunicipalNames& names, int city);

// The designated city whose code this is (14100), or -1.
int CityWithCode(const MunicipalNames& names, int code);

}  // namespace kartix
