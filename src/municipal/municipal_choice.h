// Municipalities chosen by a list the user writes: codes or names, by commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "municipal/municipal_map.h"
#include "municipal/municipal_resolver.h"

namespace kartix {

// The EntryCode of an area: an entry's own, or each ward's of a city.
std::vector<int> AreaCodes(const MunicipalNames& names, MunicipalArea area);

// Whether every one of the codes is in the selection (ascending).
bool AllChosen(const std::vector<int>& selection, const std::vector<int>& codes);

// Adds the EntryCode of each item's municipality to `codes` (a designated
// city's name adds all its wards), ascending and each once. "" or, for the
// first item that names nothing or more than one municipality, what is
// wrong with it and the candidates; `codes` is changed only on success.
std::string ChooseMunicipalities(const MunicipalMap& map, std::string_view list, std::vector<int>& codes);

// "13208\t東京都\t府中市" lines: every municipality, or those of one
// prefecture (its name or index), in the map's order; "" and false when
// the prefecture is unknown.
bool ListMunicipalities(const MunicipalMap& map, std::string_view prefecture, std::string& lines);

}  // namespace kartix
