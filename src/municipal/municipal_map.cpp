/*
 * Builds the municipal map from its four files and answers which entry holds a map point.
 * LoadMunicipalMap reads the files. ParseMunicipalMap parses each one into a scratch map.
 * CompleteMunicipalMap then checks the files against each other, fills each entry's box and the
 * code index, and derives each designated city's outline from the edges its wards do not share.
 * MunicipalityAt relies on those boxes, testing a box before the slower even-odd test over the
 * entry's rings.
 */
#include "municipal/municipal_map.h"

#include <algorithm>
#include <unordered_map>

#include "engine/map_loader.h"
#include "engine/prefectures.h"

namespace kartix {

namespace {

// One rank a line, 0, 1 or 2, lines ending in LF or CR LF.
std::string ParseRanks(std::string_view text, std::vector<BorderRank>& ranks) {
  // Lines are counted from 1 for the message. A last line without a newline is still read, and a
  // final newline adds no empty line: 0 LF 2 CR LF 1 gives ranks 0, 2, 1.
  ranks.clear();
  int line = 0;
  while (!text.empty()) {
    ++line;
    std::size_t end = text.find('\n');
    std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (field.ends_with('\r')) field.remove_suffix(1);
    if (field.size() != 1 || field[0] < '0' || field[0] > '2')
      return std::to_string(line) + " 行目が 0, 1, 2 のどれでもありません";
    ranks.push_back(static_cast<BorderRank>(field[0] - '0'));
  }
  return {};
}

// With no points the default box (right -1, left 0) comes back, and Holds rejects every point with
// it, so an entry without rings is never found.
MapBox BoxOf(const PolygonTable& rings, int first, int count) {
  MapBox box;
  bool any = false;
  for (int r = first; r < first + count; ++r) {
    for (const MapPoint p : rings.Polygon(r)) {
      if (!any) box = {p.x, p.y, p.x, p.y};
      any = true;
      box.left = std::min(box.left, p.x);
      box.right = std::max(box.right, p.x);
      box.bottom = std::min(box.bottom, p.y);
      box.top = std::max(box.top, p.y);
    }
  }
  return box;
}

// Even-odd: the point is inside when a ray to the east crosses the rings an
// odd number of times (an edge counts when it spans the point's y, lower end
// included).
bool InsideRings(const PolygonTable& rings, int first, int count, MapPoint p) {
  bool inside = false;
  for (int r = first; r < first + count; ++r) {
    const std::span<const MapPoint> ring = rings.Polygon(r);
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const MapPoint a = ring[j], b = ring[i];
      // An edge counts only when exactly one end is at or below p.y. This also skips horizontal
      // edges, so the division below never divides by zero. Example: a (0,0), b (10,10) and p
      // (2,5) span, x = 5 > 2, and the parity flips.
      if ((a.y <= p.y) == (b.y <= p.y)) continue;
      const double x =
          a.x + (static_cast<double>(p.y) - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
      if (x > p.x) inside = !inside;
    }
  }
  return inside;
}

struct EdgeKey {
  MapPoint a, b;
  friend bool operator==(const EdgeKey&, const EdgeKey&) = default;
};
struct EdgeHash {
  std::size_t operator()(const EdgeKey& e) const {
    std::uint64_t h = static_cast<std::uint32_t>(e.a.x) * 0x9E3779B97F4A7C15ull;
    for (const std::int32_t v : {e.a.y, e.b.x, e.b.y}) h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
    return static_cast<std::size_t>(h);
  }
};
// Orders the ends by x, then y, so an edge walked one way in one ward and the other way in its
// neighbour makes one key and is counted twice.
EdgeKey Undirected(MapPoint a, MapPoint b) {
  return (a.x < b.x || (a.x == b.x && a.y < b.y)) ? EdgeKey{a, b} : EdgeKey{b, a};
}

// The city's outline: runs of its wards' ring edges that appear once.
void AddCityOutline(MunicipalMap& map, const DesignatedCity& city) {
  std::unordered_map<EdgeKey, int, EdgeHash> uses;
  const auto each_edge = [&](auto&& visit) {
    for (const int ward : city.wards) {
      const MunicipalEntry& e = map.names.entries[ward];
      for (int r = e.first; r < e.first + e.count; ++r) {
        const std::span<const MapPoint> ring = map.rings.Polygon(r);
        for (std::size_t i = 0; i < ring.size(); ++i) visit(ring, i);
      }
    }
  };
  // First pass: an edge between two wards of the city occurs twice, and one on the city's boundary
  // occurs once.
  each_edge(
      [&](std::span<const MapPoint> ring, std::size_t i) { ++uses[Undirected(ring[i], ring[(i + 1) % ring.size()])]; });
  const int first = map.city_outlines.Count();
  std::vector<MapPoint> run;
  const auto flush = [&] {
    if (run.size() >= 2) std::copy(run.begin(), run.end(), map.city_outlines.Append(run.size()).begin());
    run.clear();
  };
  // Second pass: consecutive once-used edges of a ring join into one polyline, and a shared edge
  // or a new ring ends the run. A run that crosses a ring's first point is kept as two lines.
  each_edge([&](std::span<const MapPoint> ring, std::size_t i) {
    if (i == 0) flush();
    const MapPoint a = ring[i], b = ring[(i + 1) % ring.size()];
    if (uses[Undirected(a, b)] != 1) return flush();
    if (run.empty()) run.push_back(a);
    run.push_back(b);
  });
  flush();
  // One span is pushed per city, even one with no lines, so the spans stay indexed like
  // names.cities.
  map.city_outline_spans.push_back({first, map.city_outlines.Count() - first});
}

}  // namespace

int EntryCode(const MunicipalEntry& entry) {
  // Example: an entry without a code in a prefecture whose code is 13 gets 13000.
  return entry.code != 0 ? entry.code : PrefectureCode(entry.prefecture) * 1000;
}

std::string CompleteMunicipalMap(MunicipalMap& map) {
  if (map.ranks.size() != static_cast<std::size_t>(map.borders.Count()))
    return std::string(kMunicipalRanksFile) + " の行数 " + std::to_string(map.ranks.size()) + " が " +
           std::string(kMunicipalBordersFile) + " の線の数 " + std::to_string(map.borders.Count()) + " と違います";
  // Cleared first so that completing a map again starts afresh; boxes.size() then serves as the
  // index of the entry being checked.
  map.boxes.clear();
  map.entry_of_code.clear();
  for (const MunicipalEntry& e : map.names.entries) {
    // The names parser checks only nonzero codes, so two entries without a code in one prefecture
    // are caught here.
    if (!map.entry_of_code.try_emplace(EntryCode(e), static_cast<int>(map.boxes.size())).second)
      return FullName(map.names, static_cast<int>(map.boxes.size())) + " は二度目の所属未定地です";
    // Written so that first + count is never computed and cannot overflow: with 100 rings, first
    // 98 and count 3 fail because 98 > 100 - 3.
    if (e.count > map.rings.Count() || e.first > map.rings.Count() - e.count)
      return FullName(map.names, static_cast<int>(map.boxes.size())) + " の多角形 " + std::to_string(e.first + 1) +
             "〜" + std::to_string(e.first + e.count) + " が " + std::string(kMunicipalRingsFile) + " にありません";
    map.boxes.push_back(BoxOf(map.rings, e.first, e.count));
  }
  map.city_outlines = PolygonTable{};
  map.city_outline_spans.clear();
  for (const DesignatedCity& city : map.names.cities) AddCityOutline(map, city);
  return {};
}

std::string ParseMunicipalMap(const MunicipalFiles& files, MunicipalMap& map) {
  // Everything is parsed into this local map and moved out only at the end, so any error leaves
  // `map` as it was.
  MunicipalMap read;
  const auto broken = [](std::string_view file, const std::string& why) {
    return std::string(file) + " が壊れています（" + why + "）";
  };
  if (std::string why = ParsePolygonRecords(files.rings, read.rings); !why.empty())
    return broken(kMunicipalRingsFile, why);
  if (std::string why = ParsePolygonRecords(files.borders, read.borders); !why.empty())
    return broken(kMunicipalBordersFile, why);
  if (std::string why = ParseRanks(files.ranks, read.ranks); !why.empty()) return broken(kMunicipalRanksFile, why);
  if (std::string why = ParseMunicipalNames(files.names, read.names); !why.empty())
    return broken(kMunicipalNamesFile, why);
  if (std::string why = CompleteMunicipalMap(read); !why.empty()) return "ファイルが合っていません（" + why + "）";
  map = std::move(read);
  return {};
}

std::string LoadMunicipalMap(const std::filesystem::path& folder, MunicipalMap& map) {
  FileBytes rings, borders, ranks, names;
  const std::pair<std::string_view, FileBytes*> files[] = {{kMunicipalRingsFile, &rings},
                                                           {kMunicipalBordersFile, &borders},
                                                           {kMunicipalRanksFile, &ranks},
                                                           {kMunicipalNamesFile, &names}};
  for (const auto& [file, bytes] : files) {
    std::string error;
    if (!ReadMapFile(folder / file, *bytes, error))
      return "市区町村の地図データ " + (folder / file).string() + " を読めません（" + error + "）";
  }
  const auto text = [](const FileBytes& b) {
    return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
  };
  const std::string why = ParseMunicipalMap({text(names), text(ranks), rings, borders}, map);
  return why.empty() ? why : "市区町村の地図データ " + folder.string() + " の " + why;
}

std::optional<int> MunicipalityAt(const MunicipalMap& map, MapPoint point) {
  // Entries are scanned in file order, and the first whose rings hold the point wins; the box test
  // rules out most entries cheaply.
  for (std::size_t i = 0; i < map.boxes.size(); ++i) {
    if (!map.boxes[i].Holds(point)) continue;
    const MunicipalEntry& e = map.names.entries[i];
    if (InsideRings(map.rings, e.first, e.count, point)) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace kartix
