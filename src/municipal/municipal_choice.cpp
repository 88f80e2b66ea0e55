/*
 * Turns a comma-separated list of municipality names or codes into a sorted set of local codes,
 * and writes the municipalities out as tab-separated lines. ChooseMunicipalities resolves each
 * item with MunicipalResolver, expands a city into its wards through AreaCodes, and adds the
 * result to the selection it was given. The first item that cannot be resolved ends it with a
 * message and leaves the selection as it was. AllChosen searches the selection by binary search,
 * so it depends on the sorted order ChooseMunicipalities leaves.
 */
#include "municipal/municipal_choice.h"

#include <algorithm>

#include "engine/prefectures.h"
#include "municipal/local_codes.h"
#include "municipal/municipal_resolver.h"

namespace kartix {

namespace {

// Splits at every comma without trimming: "a,,b" gives an empty middle item, and an empty list
// gives one empty item.
std::vector<std::string_view> Items(std::string_view list) {
  std::vector<std::string_view> items;
  for (;;) {
    const std::size_t comma = list.find(',');
    items.push_back(list.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

bool AllChosen(const std::vector<int>& selection, const std::vector<int>& codes) {
  return std::all_of(codes.begin(), codes.end(),
                     [&](int c) { return std::binary_search(selection.begin(), selection.end(), c); });
}

// An entry gives its one code; a city gives the code of each of its wards.
std::vector<int> AreaCodes(const MunicipalNames& names, MunicipalArea area) {
  if (!area.city) return {EntryCode(names.entries[area.index])};
  std::vector<int> codes;
  for (const int ward : names.cities[area.index].wards) codes.push_back(EntryCode(names.entries[ward]));
  return codes;
}

std::string ChooseMunicipalities(const MunicipalMap& map, std::string_view list, std::vector<int>& codes) {
  const MunicipalResolver resolver(map.names);
  // Works on a copy, so any error leaves the caller's codes untouched.
  std::vector<int> chosen = codes;
  for (const std::string_view item : Items(list)) {
    const std::string quoted = "'" + std::string(item) + "'";
    const MunicipalMatch m = resolver.Resolve(item, WardMode::kSeparate);
    switch (m.kind) {
      case MunicipalMatch::Kind::kFound:
      // Resolved with wards separate, so a city name resolved under the other ward mode stands for
      // all its wards.
      case MunicipalMatch::Kind::kOtherWardMode:  // a city: all its wards
        for (const MunicipalArea a : m.areas) {
          const std::vector<int> codes = AreaCodes(map.names, a);
          chosen.insert(chosen.end(), codes.begin(), codes.end());
        }
        break;
      case MunicipalMatch::Kind::kAmbiguous: {
        std::string candidates;
        for (const MunicipalArea a : m.areas) candidates += (candidates.empty() ? "" : ", ") + resolver.AreaName(a);
        return quoted + " is more than one municipality: " + candidates + " (write the prefecture first)";
      }
      case MunicipalMatch::Kind::kWrongCheckDigit:
        // The message offers the first five digits with their correct check digit: "131012" gives
        // "131016".
        return quoted +
               " has a wrong check digit (six digits: " + SixDigitCode(std::stoi(std::string(item.substr(0, 5)))) + ")";
      case MunicipalMatch::Kind::kNone:
        return quoted + " is no municipality (a 5-digit code, or a name such as 東京都府中市 or 横浜市鶴見区)";
    }
  }
  // Sorting and removing repeats leaves each code once, even when an item repeats or adds codes
  // already chosen. AllChosen's binary search needs this order.
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  codes = std::move(chosen);
  return {};
}

bool ListMunicipalities(const MunicipalMap& map, std::string_view prefecture, std::string& lines) {
  std::optional<int> only;
  // An empty prefecture lists every entry; an unknown one returns false with lines untouched.
  if (!prefecture.empty()) {
    only = PrefectureIndex(prefecture);
    if (!only) return false;
  }
  lines.clear();
  for (const MunicipalEntry& e : map.names.entries) {
    if (only && e.prefecture != *only) continue;
    // Per line: the five-digit code (empty for code 0), the prefecture, then the name. The name is
    // prefixed by county_or_city only when the entry belongs to a city.
    lines += (e.code != 0 ? FiveDigitCode(e.code) : std::string()) + "\t" + std::string(PrefectureName(e.prefecture)) +
             "\t" + (e.city >= 0 ? e.county_or_city : std::string()) + e.name + "\n";
  }
  return true;
}

}  // namespace kartix
