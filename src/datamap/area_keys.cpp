/*
 * Turns a table's key into a map area, trying a prefecture first (one or two digits, the
 * prefecture's own local code, a JP- form, or a whole name) and only then the municipal resolver,
 * if one is given. Every test runs on the key narrowed from full width and stripped of blanks.
 * MatchAreaKey returns either the area or the text that follows the key in an error message,
 * chosen by the resolver's kind of failure. MapAreaName turns an area back into its display name.
 */
#include "datamap/area_keys.h"

#include <algorithm>
#include <cctype>

#include "engine/prefectures.h"
#include "municipal/local_codes.h"
#include "text/full_width.h"

namespace kartix {

namespace {

constexpr std::string_view kIsoPrefix = "JP-";

// Empty is not digits, so a blank key never reads as a code.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Only `s` is upper-cased, so `prefix` must already be upper case: "jp-13" matches "JP-".
bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The size test also keeps std::stoi within range.
std::optional<int> PrefectureOfCodeDigits(std::string_view digits) {
  if (!AllDigits(digits) || digits.size() > 2) return std::nullopt;
  return PrefectureWithCode(std::stoi(std::string(digits)));
}

MapArea Municipal(MunicipalArea a) { return {AreaLevel::kMunicipality, a.index, a.city}; }

std::string Names(const std::vector<MunicipalArea>& areas, const MunicipalResolver& municipal) {
  std::string text;
  // Names are joined by the middle dot, with none before the first.
  for (const MunicipalArea a : areas) text += (text.empty() ? "" : "・") + municipal.AreaName(a);
  return text;
}

// A city where the map shows wards, or a ward where it shows cities: an
// example of what the map takes instead.
std::string OtherWardModeWhy(const std::vector<MunicipalArea>& areas, const MunicipalNames& names) {
  // Takes a non-empty `areas`, and the first area's kind decides the advice.
  const MunicipalArea first = areas[0];
  if (first.city) {
    const DesignatedCity& city = names.cities[first.index];
    return "は区に分かれた市です（区ごとの地図なので " + city.name + names.entries[city.wards[0]].name +
           " のように区で書いてください）";
  }
  std::vector<int> cities;
  std::string text;
  // Each parent city is named once, in order of first appearance: two wards of one city give one
  // name.
  for (const MunicipalArea a : areas) {
    const int city = names.entries[a.index].city;
    if (std::find(cities.begin(), cities.end(), city) != cities.end()) continue;
    cities.push_back(city);
    text += (text.empty() ? "" : "・") + names.cities[city].name;
  }
  return "は政令指定都市の区です（区を市にまとめた地図なので " + text + " のように市で書いてください）";
}

}  // namespace

std::optional<int> PrefectureOfKey(std::string_view key) {
  const std::string text = WithoutBlanks(NarrowFullWidth(key));
  if (AllDigits(text)) {
    // "13000" reads as code 13000, with remainder 0, so prefecture code 13; a municipal code such
    // as 13101 leaves a remainder and falls through to the resolver.
    if (text.size() <= 2) return PrefectureOfCodeDigits(text);
    // The prefecture's own local code: 13000, or 130001 with its check digit.
    const LocalCode code = ReadLocalCode(text);
    if (code.kind == LocalCode::Kind::kCode && text.size() >= 5 && code.code % 1000 == 0)
      return PrefectureWithCode(code.code / 1000);
    return std::nullopt;
  }
  // Exactly two digits after the prefix: "JP-13" has size 5, and "JP-1" is refused.
  if (StartsWithIgnoringCase(text, kIsoPrefix) && text.size() == kIsoPrefix.size() + 2)
    return PrefectureOfCodeDigits(std::string_view(text).substr(kIsoPrefix.size()));
  // Whole names only: "京都" is 京都府, never the end of 東京都.
  for (int i = 0; i < kPrefectureCount; ++i)
    if (text == PrefectureName(i) || text == PrefectureShortName(i)) return i;
  return std::nullopt;
}

KeyMatch MatchAreaKey(std::string_view key, const MunicipalResolver* municipal, WardMode mode) {
  // A key naming a prefecture never reaches the resolver.
  if (const std::optional<int> p = PrefectureOfKey(key)) return {MapArea{AreaLevel::kPrefecture, *p, false}, {}};
  const std::string text = WithoutBlanks(NarrowFullWidth(key));
  // Short numbers that name no prefecture stop here with the code-range message instead of going
  // to the resolver.
  if (AllDigits(text) && text.size() <= 2)
    return {std::nullopt, "に当たる都道府県がありません（都道府県コードは 1〜47 です）"};
  // With no resolver the match stays at its default kind, and the key falls through to the final
  // not-found message.
  const MunicipalMatch m = municipal ? municipal->Resolve(key, mode) : MunicipalMatch{};
  switch (m.kind) {
    case MunicipalMatch::Kind::kFound:
      return {Municipal(m.areas[0]), {}};
    case MunicipalMatch::Kind::kAmbiguous:
      return {std::nullopt,
              "は " + Names(m.areas, *municipal) + " のどれか決まりません（都道府県名から書いてください）"};
    case MunicipalMatch::Kind::kWrongCheckDigit:
      // The six-digit form is rebuilt from the key's first five digits.
      return {std::nullopt,
              "の検査数字が合いません（6 桁なら " + SixDigitCode(std::stoi(text.substr(0, 5))) + " です）"};
    case MunicipalMatch::Kind::kOtherWardMode:
      return {std::nullopt, OtherWardModeWhy(m.areas, municipal->names())};
    case MunicipalMatch::Kind::kNone:
      break;
  }
  return {std::nullopt, "に当たる都道府県・市区町村がありません（都道府県か市区町村の名前かコードを書いてください）"};
}

// A municipal area without a resolver has an empty name.
std::string MapAreaName(const MapArea& area, const MunicipalResolver* municipal) {
  if (area.level == AreaLevel::kPrefecture) return std::string(PrefectureName(area.index));
  return municipal ? municipal->AreaName({area.city, area.index}) : std::string();
}

}  // namespace kartix
