// The municipal map: every municipality's land as rings, the boundaries
// between municipalities with their rank, and the table of names. Read
// from data/ the first time a map needs it, all or nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/map_store.h"
#include "municipal/municipal_names.h"

namespace kartix {

inline constexpr std::string_view kMunicipalRingsFile = "municip.bin";
inline constexpr std::string_view kMunicipalNamesFile = "municip.txt";
inline constexpr std::string_view kMunicipalBordersFile = "mborder.bin";
inline constexpr std::string_view kMunicipalRanksFile = "mborder.txt";

// What a boundary line lies between.
enum class BorderRank : std::uint8_t {
  kWard = 0,          // two wards of one designated city
  kMunicipality = 1,  // two municipalities of one prefecture
  kPrefecture = 2,    // two prefectures
};

struct MapBox {
  std::int32_t left = 0, bottom = 0, right = -1, top = -1;  // empty when right < left
  bool Holds(MapPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

struct MunicipalMap {
  // An entry's rings are names.entries[i].first … first + count - 1: its
  // pieces and the holes where a neighbour lies inside it, filled together
  // by the even-odd rule.
  PolygonTable rings;
  PolygonTable borders;  // open polylines on land
  std::vector<BorderRank> ranks;
  MunicipalNames names;
  std::vector<MapBox> boxes;  // each entry's rings' extent
  // Each designated city's outline, its wards' edges that no other of its
  // wards shares, as open lines: a city chosen whole is outlined by them.
  PolygonTable city_outlines;
  std::vector<std::pair<int, int>> city_outline_spans;  // first and count, per city
  std::unordered_map<int, int> entry_of_code;           // EntryCode → entry
};

// A number for every entry: its code, or for 所属未定地, which has none,
// its prefecture's code times 1000 (a code no municipality has).
int EntryCode(const MunicipalEntry& entry);

// The four files' contents.
struct MunicipalFiles {
  std::string_view names;                  // municip.txt
  std::string_view ranks;                  // mborder.txt
  std::span<const unsigned char> rings;    // municip.bin
  std::span<const unsigned char> borders;  // mborder.bin
};

// The map the files make: "" when they make one, else what is wrong, naming
// the file; `map` is changed only on success.
std::string ParseMunicipalMap(const MunicipalFiles& files, MunicipalMap& map);

// Reads the four files from `folder` and parses them as above.
std::string LoadMunicipalMap(const std::filesystem::path& folder, MunicipalMap& map);

// Checks what the files hold against each other and completes the boxes:
// "" or what is wrong.
std::string CompleteMunicipalMap(MunicipalMap& map);

// The entry whose land holds the point (even-odd over its rings), if any.
std::optional<int> MunicipalityAt(const MunicipalMap& map, MapPoint point);

}  // namespace kartix
