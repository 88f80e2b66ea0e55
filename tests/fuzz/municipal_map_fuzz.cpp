// The municipal map's four files, given as one input cut at "\n--\n" into
// the names table, the ranks, the rings and the boundary lines: they make a
// map or are refused, and a map made answers what lies where and what a
// list names, whatever its numbers.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "municipal/municipal_choice.h"
#include "municipal/municipal_map.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view parts[4];
  for (int i = 0; i < 4; ++i) {
    const std::size_t cut = i < 3 ? input.find("\n--\n") : std::string_view::npos;
    parts[i] = input.substr(0, cut);
    input.remove_prefix(cut == std::string_view::npos ? input.size() : cut + 4);
  }
  const auto bytes = [](std::string_view s) {
    return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(s.data()), s.size());
  };
  MunicipalMap map;
  if (!ParseMunicipalMap({parts[0], parts[1], bytes(parts[2]), bytes(parts[3])}, map).empty()) return 0;
  if (map.boxes.size() != map.names.entries.size()) std::abort();
  for (const MunicipalEntry& e : map.names.entries)
    if (e.first + e.count > map.rings.Count()) std::abort();
  for (const MapPoint p : {MapPoint{0, 0}, MapPoint{3955000, 5319366}, MapPoint{-2147483647, 2147483647}}) {
    const std::optional<int> at = MunicipalityAt(map, p);
    if (at && (*at < 0 || *at >= static_cast<int>(map.names.entries.size()))) std::abort();
  }
  std::vector<int> codes;
  (void)ChooseMunicipalities(map, "府中市,13206,横浜市", codes);
  std::string lines;
  (void)ListMunicipalities(map, "東京都", lines);
  return 0;
}
