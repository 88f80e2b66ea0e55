/*
 * Builds two indexes over the names table and answers a key through them: one maps every accepted
 * spelling to the areas it may mean, the other maps a code to its area. Resolve normalises the key
 * and tries it as a code, else as a spelling. Choose then keeps only the areas that the ward mode
 * shows.
 */
#include "municipal/municipal_resolver.h"

#include <algorithm>

#include "engine/prefectures.h"
#include "municipal/local_codes.h"
#include "text/full_width.h"

namespace kartix {

MunicipalResolver::MunicipalResolver(const MunicipalNames& names) : names_(names) {
  // Every spelling with and without the prefecture, and with and without the
  // 郡 or city: "鶴見区" alone is a name too, ambiguous as it may be.
  for (int i = 0; i < static_cast<int>(names.entries.size()); ++i) {
    const MunicipalEntry& e = names.entries[i];
    const std::string prefecture(PrefectureName(e.prefecture));
    // Each entry gets up to four spellings: the name, the 郡 or city with the name, and both of
    // these again behind the prefecture's name.
    for (const std::string& head : {std::string(), prefecture}) {
      Add(head + e.name, {false, i});
      if (!e.county_or_city.empty()) Add(head + e.county_or_city + e.name, {false, i});
    }
    if (e.code != 0) codes_[e.code] = {false, i};
  }
  for (int i = 0; i < static_cast<int>(names.cities.size()); ++i) {
    const DesignatedCity& c = names.cities[i];
    Add(c.name, {true, i});
    Add(std::string(PrefectureName(c.prefecture)) + c.name, {true, i});
    codes_[c.code] = {true, i};
  }
}

void MunicipalResolver::Add(const std::string& spelling, MunicipalArea area) {
  std::vector<MunicipalArea>& areas = spellings_[spelling];
  // An area is listed once per spelling, however many ways produce that string.
  if (std::find(areas.begin(), areas.end(), area) == areas.end()) areas.push_back(area);
}

MunicipalMatch MunicipalResolver::Resolve(std::string_view key, WardMode mode) const {
  const std::string text = WithoutBlanks(NarrowFullWidth(key));
  const LocalCode code = ReadLocalCode(text);
  if (code.kind == LocalCode::Kind::kWrongCheckDigit) return {MunicipalMatch::Kind::kWrongCheckDigit, {}};
  if (code.kind == LocalCode::Kind::kCode) {
    const auto at = codes_.find(code.code);
    return at == codes_.end() ? MunicipalMatch{} : Choose({at->second}, mode);
  }
  const auto at = spellings_.find(text);
  return at == spellings_.end() ? MunicipalMatch{} : Choose(at->second, mode);
}

// The areas of the map in this mode among those the key names.
MunicipalMatch MunicipalResolver::Choose(const std::vector<MunicipalArea>& named, WardMode mode) const {
  std::vector<MunicipalArea> areas;
  for (const MunicipalArea a : named) {
    const bool ward = !a.city && names_.entries[a.index].city >= 0;
    // Separate mode keeps every entry and drops whole cities; merged mode keeps cities and entries
    // that are not wards. A ward name found in two cities is kAmbiguous in separate mode. In
    // merged mode it is kOtherWardMode, which returns the areas as named.
    if (mode == WardMode::kSeparate ? !a.city : !ward) areas.push_back(a);
  }
  if (areas.empty()) return {MunicipalMatch::Kind::kOtherWardMode, named};
  return {areas.size() == 1 ? MunicipalMatch::Kind::kFound : MunicipalMatch::Kind::kAmbiguous, areas};
}

std::string AreaName(const MunicipalNames& names, MunicipalArea area) {
  return area.city ? CityFullName(names, area.index) : FullName(names, area.index);
}

// Qualified because, inside the class, the member AreaName hides the free function.
std::string MunicipalResolver::AreaName(MunicipalArea area) const { return kartix::AreaName(names_, area); }

}  // namespace kartix
