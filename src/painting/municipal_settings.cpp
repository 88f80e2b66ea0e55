/*
 * Runs the municipal window: loading the municipal map, listing areas for a prefecture and a
 * search, and choosing areas by ticking a row or by clicking the map. The selection is a sorted
 * vector of municipality codes; Choose keeps it sorted and free of duplicates by binary search.
 * AreaOf and AreaCodes turn one entry into the codes it stands for, a whole city's wards when
 * wards are merged. Each setting writes the overlay and redraws.
 */
#include "painting/municipal_settings.h"

#include <algorithm>

#include "document/draw_document.h"
#include "engine/prefectures.h"
#include "municipal/municipal_choice.h"
#include "session/redraw.h"

namespace kartix {

namespace {

// The selection must already be sorted for lower_bound; a code is inserted only where it is
// missing and erased only where it is present, so repeated codes do no harm.
void Choose(std::vector<int>& selection, const std::vector<int>& codes, bool chosen) {
  for (const int c : codes) {
    const auto at = std::lower_bound(selection.begin(), selection.end(), c);
    const bool there = at != selection.end() && *at == c;
    if (chosen && !there) selection.insert(at, c);
    if (!chosen && there) selection.erase(at);
  }
}

// The area a click or a row stands for: a ward's city where wards are merged.
MunicipalArea AreaOf(const MunicipalMap& map, const MunicipalOverlay& overlay, int entry) {
  const int city = map.names.entries[entry].city;
  // An entry with no city (city below 0) always stands for itself, whether or not wards are
  // merged.
  return overlay.merge_wards && city >= 0 ? MunicipalArea{true, city} : MunicipalArea{false, entry};
}

}  // namespace

const MunicipalMap* MunicipalMapFor(Session& s, const Ports& ports) {
  const MunicipalOverlay& m = s.doc.overlays.municipal;
  // Called for its effect on the overlay's map and map_error.
  MunicipalMapOf(s.doc);
  if (!m.map_error.empty()) {
    s.municipal_window.status = m.map_error;
    // The status shows the error every time, but the dialog appears only once, guarded by
    // fault_told.
    if (!s.municipal_window.fault_told) ports.dialogs.Refuse(m.map_error, "市区町村");
    s.municipal_window.fault_told = true;
  }
  // Null when no map could be loaded; every caller shown here checks it before use.
  return m.map.get();
}

void ListPrefectureAtCentre(Session& s, const MunicipalMap& map) {
  // Once the user has chosen a prefecture, moving the map no longer changes the list.
  if (s.municipal_window.prefecture_chosen) return;
  // The point under the picture's centre, as the map shows it.
  const MapPoint centre = PixelMapping(s.doc.view, s.doc.size).ToMap(s.doc.size.width / 2, s.doc.size.height / 2);
  // Where no municipality lies under the centre, the prefecture listed stays as it was.
  if (const std::optional<int> entry = MunicipalityAt(map, centre))
    s.municipal_window.prefecture = map.names.entries[*entry].prefecture;
}

void ChooseMunicipalPrefecture(Session& s, int prefecture) {
  s.municipal_window.prefecture = prefecture;
  s.municipal_window.prefecture_chosen = true;
}

std::vector<MunicipalRow> MunicipalRows(const MunicipalMap& map, const MunicipalOverlay& overlay, int prefecture,
                                        std::string_view search) {
  std::vector<MunicipalRow> rows;
  // One flag per city, so with merged wards each city gives one row however many wards it has.
  std::vector<bool> city_listed(map.names.cities.size());
  for (int i = 0; i < static_cast<int>(map.names.entries.size()); ++i) {
    const MunicipalEntry& e = map.names.entries[i];
    if (prefecture != kAllPrefectures && e.prefecture != prefecture) continue;
    const MunicipalArea area = AreaOf(map, overlay, i);
    if (area.city) {
      if (city_listed[area.index]) continue;
      city_listed[area.index] = true;
    }
    // Searched in the whole name, so that 横浜 finds every ward and 東京都府 finds 府中市.
    const std::string full = AreaName(map.names, area);
    if (!search.empty() && full.find(search) == std::string::npos) continue;
    // The leading bytes of the prefecture's name are dropped from the full name, leaving the part
    // within the prefecture.
    std::string name = full.substr(PrefectureName(e.prefecture).size());
    // With every prefecture listed, the full name is kept so that areas of different prefectures
    // can be told apart.
    if (prefecture == kAllPrefectures) name = full;
    // A row shows as chosen only when every code of its area is in the selection.
    rows.push_back({area, name, AllChosen(overlay.selection, AreaCodes(map.names, area))});
  }
  return rows;
}

void SetMunicipalityChosen(Session& s, MunicipalArea area, bool chosen) {
  MunicipalOverlay& m = s.doc.overlays.municipal;
  // Without a loaded map the area's codes cannot be found, so nothing changes and nothing is
  // redrawn.
  if (!m.map) return;
  Choose(m.selection, AreaCodes(m.map->names, area), chosen);
  RedrawMap(s);
}

void PickMunicipalityAt(Session& s, const Ports& ports, PixelPoint p) {
  const MunicipalMap* map = MunicipalMapFor(s, ports);
  if (!map) return;
  const MapPoint point = PixelMapping(s.doc.view, s.doc.size).ToMap(p.x, p.y);
  const std::optional<int> entry = MunicipalityAt(*map, point);
  if (!entry) {
    s.municipal_window.status = "そこには市区町村がありません";
    return;
  }
  MunicipalOverlay& m = s.doc.overlays.municipal;
  const MunicipalArea area = AreaOf(*map, m, *entry);
  const std::vector<int> codes = AreaCodes(map->names, area);
  // A click chooses an area that is partly chosen in full; only an area whose codes are all chosen
  // is taken out.
  const bool chosen = !AllChosen(m.selection, codes);
  Choose(m.selection, codes, chosen);
  s.municipal_window.status = AreaName(map->names, area) + (chosen ? " を選びました" : " を外しました");
  RedrawMap(s);
}

void SetMunicipalPicking(Session& s, bool on) {
  s.municipal_window.picking = on;
  // The hint is cleared when picking is turned off.
  s.municipal_window.status = on ? "地図をクリックすると，そこの市区町村を選びます（もう一度で外します）" : "";
}

void ClearMunicipalities(Session& s) {
  s.doc.overlays.municipal.selection.clear();
  RedrawMap(s);
}

void SetMunicipalBorders(Session& s, bool shown) {
  s.doc.overlays.municipal.borders = shown;
  RedrawMap(s);
}

void SetMunicipalDotted(Session& s, bool dotted) {
  s.doc.overlays.municipal.dotted = dotted;
  RedrawMap(s);
}

void SetWardBorders(Session& s, WardBorders wards) {
  s.doc.overlays.municipal.wards = wards;
  RedrawMap(s);
}

void SetMergeWards(Session& s, bool merged) {
  s.doc.overlays.municipal.merge_wards = merged;
  RedrawMap(s);
}

void SetMunicipalAreaOnly(Session& s, bool alone) {
  s.doc.overlays.municipal.area_only = alone;
  RedrawMap(s);
}

void ChooseMunicipalBorderColour(Session& s, UserDialogs& dialogs) {
  const std::optional<Colour> c = dialogs.ChooseColour(s.doc.overlays.municipal.border);
  // A cancelled colour dialog leaves the border colour and the map unchanged.
  if (!c) return;
  s.doc.overlays.municipal.border = *c;
  RedrawMap(s);
}

}  // namespace kartix
