/*
 * Parses the municipal names table into entries, then groups the wards of designated cities.
 * ParseMunicipalNames splits the text into lines and reads each one with ReadEntry into a scratch
 * table, checking that codes are unique. It lets FindCities derive the cities and their codes, and
 * rejects a city code that an entry already has, before replacing the caller's table. The lookup
 * helpers below read the finished table.
 */
#include "municipal/municipal_names.h"

#include <map>
#include <set>

#include "engine/prefectures.h"
#include "municipal/local_codes.h"
#include "text/shift_jis.h"
#include "text/text_lines.h"

namespace kartix {

namespace {

// About 1,900 lines of a few dozen bytes; anything far larger is another file.
constexpr std::uintmax_t kLargestNamesFile = 4 << 20;

constexpr std::string_view kHeader = "code\tprefecture\tcounty_or_city\tname\tfirst\tcount";
constexpr std::size_t kColumns = 6;
constexpr std::string_view kCitySuffix = "市";

// n separators give n + 1 parts, empty ones kept; an empty text gives one empty part, so lines[0]
// below always exists.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A count of polygons: plain decimal digits, no sign, within int.
bool ReadCount(std::string_view field, int& value) {
  // At most 9 digits, so the largest value, 999999999, fits in int.
  if (field.empty() || field.size() > 9) return false;
  value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// "" or what is wrong with the line.
std::string ReadEntry(std::string_view line, MunicipalEntry& e) {
  const std::vector<std::string_view> f = Split(line, '\t');
  if (f.size() != kColumns) return "欄が " + std::to_string(f.size()) + " つあります（タブで区切った 6 つのはずです）";
  const std::optional<int> prefecture = PrefectureIndex(f[1]);
  if (!prefecture) return "都道府県 '" + std::string(f[1]) + "' がありません";
  e.prefecture = *prefecture;
  if (!f[0].empty()) {
    // Exactly five digits, and 00000 is refused; the leading digits must be the prefecture's code:
    // 13208 / 1000 is 13.
    if (f[0].size() != 5 || !ReadCount(f[0], e.code) || e.code == 0)
      return "コード '" + std::string(f[0]) + "' は 5 桁の数字ではありません";
    if (e.code / 1000 != PrefectureCode(e.prefecture))
      return "コード " + std::string(f[0]) + " は " + std::string(f[1]) + " のコードではありません";
  }
  e.county_or_city = f[2];
  e.name = f[3];
  if (e.name.empty()) return "名前が空です";
  if (!ReadCount(f[4], e.first) || !ReadCount(f[5], e.count)) return "first と count は 0 以上の整数です";
  // FindCities takes a city's code from its wards' codes, so a ward without one is refused here.
  if (e.code == 0 && e.county_or_city.ends_with(kCitySuffix)) return "区にコードがありません";
  return {};
}

// Groups the wards into their cities.
void FindCities(MunicipalNames& names) {
  std::map<std::pair<int, std::string>, int> index;  // prefecture and name → city
  for (int i = 0; i < static_cast<int>(names.entries.size()); ++i) {
    MunicipalEntry& e = names.entries[i];
    if (!e.county_or_city.ends_with(kCitySuffix)) continue;
    // Keyed by prefecture and city name, so cities of the same name in two prefectures stay apart.
    const auto [at, added] = index.try_emplace({e.prefecture, e.county_or_city}, names.cities.size());
    if (added) names.cities.push_back({0, e.prefecture, e.county_or_city, {}});
    DesignatedCity& city = names.cities[at->second];
    city.wards.push_back(i);
    // The city's code is the lowest ward code with its last digit zeroed: wards 14101 and 14118
    // give 14100 and 14110, and 14100 is kept.
    const int code = e.code / 10 * 10;
    if (city.code == 0 || code < city.code) city.code = code;
    e.city = at->second;
  }
}

}  // namespace

std::string ParseMunicipalNames(std::string_view text, MunicipalNames& names) {
  if (!IsUtf8(text)) return "文字コードが UTF-8 ではありません";
  std::vector<std::string_view> lines = Split(text, '\n');
  for (std::string_view& line : lines)
    if (line.ends_with('\r')) line.remove_suffix(1);  // a copy that went through Windows
  if (lines[0] != kHeader) return "1 行目が見出し " + std::string(kHeader) + " ではありません";
  MunicipalNames read;
  std::set<int> codes;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const std::string where = std::to_string(n + 1) + " 行目: ";
    MunicipalEntry e;
    if (const std::string why = ReadEntry(lines[n], e); !why.empty()) return where + why;
    // Only nonzero codes are checked here; entries without a code are checked per prefecture when
    // the map is completed.
    if (e.code != 0 && !codes.insert(e.code).second)
      return where + "コード " + FiveDigitCode(e.code) + " が二度あります";
    read.entries.push_back(std::move(e));
  }
  FindCities(read);
  for (const DesignatedCity& c : read.cities)
    if (codes.contains(c.code)) return c.name + " のコード " + FiveDigitCode(c.code) + " がほかの市区町村のものです";
  names = std::move(read);
  return {};
}

std::string ReadMunicipalNames(const std::filesystem::path& path, MunicipalNames& names) {
  std::string text;
  std::string why = ReadTextFile(path, kLargestNamesFile, text);
  if (why.empty()) why = ParseMunicipalNames(text, names);
  return why.empty() ? why : "市区町村の表 " + path.string() + " を読み込めません（" + why + "）";
}

std::string FullName(const MunicipalNames& names, int entry) {
  const MunicipalEntry& e = names.entries[entry];
  return std::string(PrefectureName(e.prefecture)) + e.county_or_city + e.name;
}

int CityWithCode(const MunicipalNames& names, int code) {
  for (int c = 0; c < static_cast<int>(names.cities.size()); ++c)
    if (names.cities[c].code == code) return c;
  return -1;
}

std::string CityFullName(const MunicipalNames& names, int city) {
  const DesignatedCity& c = names.cities[city];
  return std::string(PrefectureName(c.prefecture)) + c.name;
}

}  // namespace kartix
