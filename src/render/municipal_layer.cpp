/*
 * Draws municipal border lines, the chosen municipalities, and per-entry class fills. Each
 * function names its canvas layer first. The area-drawing functions tag each area with its code as
 * "M-%05d" and clear the tag when done. Where wards are merged, a city chosen whole is filled ward
 * by ward with the outline pen set to the fill colour. The city's own outline is then drawn in the
 * border colour. ChosenMunicipalName gives a name only for a single chosen entry or for one whole
 * merged city.
 */
#include "render/municipal_layer.h"

#include <algorithm>
#include <cstdio>

#include "municipal/municipal_choice.h"

namespace kartix {

namespace {

// Halfway between the line's colour and the land's, channel by channel.
Colour Faint(Colour line, Colour land) {
  // Only the low three bytes are mixed, and the top byte stays 0. For example, channels 0x00 and
  // 0xFF give 0x7F.
  Colour out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const Colour a = (line >> shift) & 0xFF, b = (land >> shift) & 0xFF;
    out |= ((a + b) / 2) << shift;
  }
  return out;
}

bool CityChosen(const MunicipalMap& map, const MunicipalOverlay& overlay, int city) {
  // True when every code AreaCodes lists for the city is in the selection.
  return AllChosen(overlay.selection, AreaCodes(map.names, {true, city}));
}

}  // namespace

void DrawMunicipalBorders(MapPainter& painter, const MunicipalMap& map, const MunicipalOverlay& overlay,
                          const DisplayOptions& options) {
  MapCanvas& canvas = painter.Canvas();
  canvas.Layer("municipalities");
  canvas.SetPenStyle(overlay.dotted ? PenStyle::kDotted : PenStyle::kSolid);
  // Ward lines are drawn only when wards are not merged and not hidden.
  const bool wards_drawn = !overlay.merge_wards && overlay.wards != WardBorders::kHidden;
  const Colour ward_colour =
      overlay.wards == WardBorders::kFaint ? Faint(overlay.border, options.land) : overlay.border;
  for (int i = 0; i < map.borders.Count(); ++i) {
    // The ranks array is indexed in step with the border table.
    const bool ward = map.ranks[i] == BorderRank::kWard;
    if (ward && !wards_drawn) continue;
    canvas.SetPenColour(ward ? ward_colour : overlay.border);
    painter.Polyline(map.borders, i);
  }
  // Restores a solid pen so that a dotted style does not carry into later layers.
  canvas.SetPenStyle(PenStyle::kSolid);
}

void DrawMunicipalHighlights(MapPainter& painter, const MunicipalMap& map, const MunicipalOverlay& overlay,
                             const PrefectureHighlight& colours) {
  MapCanvas& canvas = painter.Canvas();
  canvas.Layer("municipal-highlights");
  canvas.SetPenColour(colours.border);
  canvas.SetBrushColour(colours.fill);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  // Holds one flag per city, marking the cities whose outline is drawn after all the fills.
  std::vector<bool> whole(map.names.cities.size());
  for (const int code : overlay.selection) {
    const auto at = map.entry_of_code.find(code);
    // A selected code the map does not know is skipped.
    if (at == map.entry_of_code.end()) continue;
    const MunicipalEntry& e = map.names.entries[at->second];
    // A city chosen whole where wards are merged is one area: its wards
    // filled without their outlines, then the city's outline.
    const bool merged = overlay.merge_wards && e.city >= 0 && CityChosen(map, overlay, e.city);
    if (merged) whole[e.city] = true;
    // With the pen set to the fill colour, the outlines of the merged wards do not show.
    canvas.SetPenColour(merged ? colours.fill : colours.border);
    // Named by its code, so that a vector file's reader finds it.
    char id[16];
    std::snprintf(id, sizeof id, "M-%05d", code);
    canvas.Area(id);
    painter.Rings(map.rings, e.first, e.count);
  }
  // Clears the area tag so that the city outlines are not attached to the last area drawn.
  canvas.Area("");
  canvas.SetPenColour(colours.border);
  for (std::size_t c = 0; c < whole.size(); ++c) {
    // Also guards against a city with no outline span.
    if (!whole[c] || c >= map.city_outline_spans.size()) continue;
    const auto [first, count] = map.city_outline_spans[c];
    for (int i = first; i < first + count; ++i) painter.Polyline(map.city_outlines, i);
  }
}

void DrawMunicipalFills(MapPainter& painter, const MunicipalMap& map, std::span<const AreaFill> fills, Colour border) {
  MapCanvas& canvas = painter.Canvas();
  canvas.Layer("municipal-classes");
  canvas.SetPenColour(border);
  // Fills are indexed by entry, and the loop stops at the shorter of the two lists.
  for (std::size_t e = 0; e < fills.size() && e < map.names.entries.size(); ++e) {
    // An entry with kNoColour is left as the layers beneath drew it.
    if (fills[e].colour == kNoColour) continue;
    const MunicipalEntry& entry = map.names.entries[e];
    char id[16];
    std::snprintf(id, sizeof id, "M-%05d", EntryCode(entry));
    canvas.Area(id);
    canvas.SetBrushColour(fills[e].colour);
    canvas.SetBrushStyle(fills[e].hatched ? BrushStyle::kHatched : BrushStyle::kSolid);
    painter.Rings(map.rings, entry.first, entry.count);
  }
  canvas.Area("");
  // Resets the brush to solid so that hatching does not carry into later layers.
  canvas.SetBrushStyle(BrushStyle::kSolid);
}

std::string ChosenMunicipalName(const MunicipalMap& map, const MunicipalOverlay& overlay) {
  // An empty selection, or a first code the map does not know, yields no name.
  if (overlay.selection.empty()) return {};
  const auto first = map.entry_of_code.find(overlay.selection.front());
  if (first == map.entry_of_code.end()) return {};
  // A single chosen entry gets its full name, whether or not wards are merged.
  if (overlay.selection.size() == 1) return FullName(map.names, first->second);
  // Wards merged: the whole of one city is one area.
  const int city = map.names.entries[first->second].city;
  if (!overlay.merge_wards || city < 0) return {};
  // The selection must hold exactly as many codes as the city has wards, and it must include every
  // code of the city.
  if (map.names.cities[city].wards.size() != overlay.selection.size() || !CityChosen(map, overlay, city)) return {};
  return CityFullName(map.names, city);
}

}  // namespace kartix
