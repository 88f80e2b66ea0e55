#include "render/highlight_layer.h"

#include <algorithm>
#include <cstdio>

#include "engine/prefectures.h"

namespace kartix {

namespace {

class Highlighter {
 public:
  Highlighter(MapPainter& painter, const MapStore& store, Colour border, Colour water)
      : painter_(painter), canvas_(painter.Canvas()), store_(store), border_(border), water_(water) {}

  // Every polygon of one prefecture in the fill colour (hatched or not), in
  // the order that lets islands in a repainted water area show above it.
  void Prefecture(int s, Colour fill, bool hatched, bool small_islands) {
    fill_ = fill;
    hatched_ = hatched;
    // Named by its ISO 3166-2 code, so that a vector file's reader finds it.
    char id[8];
    std::snprintf(id, sizeof id, "JP-%02d", PrefectureCode(s));
    canvas_.Area(id);
    const PolygonTable& areas = store_.prefectures;
    for (int i = 0; i < areas.Count(); ++i) {
      if (IndexOf(store_.prefecture_area_prefectures, i) != s) continue;
      Highlighted(areas, i);
      // The northern islands belong to 北海道 and carry no index of their own.
      if (s == kHokkaido) Table(store_.northern);
    }
    Matching(store_.others, store_.other_prefectures, s);
    Matching(store_.islands, store_.island_prefectures, s);
    if (small_islands) {
      canvas_.SetPenStyle(PenStyle::kSolid);
      Matching(store_.small_islands, store_.small_island_prefectures, s);
    }
    if (s == kNagasaki) WaterArea(kIslandBayNagasaki);
    if (s == kKochi) WaterArea(kIslandBayKochi);
    Matching(store_.others, store_.other_prefectures, s);
    canvas_.Area("");
  }

 private:
  static int IndexOf(const std::vector<int>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[i] : kNoPrefecture;
  }

  // Filled in the highlight colour, outlined in the border colour; the pen's
  // width and style stay as they are.
  void Highlighted(const PolygonTable& table, int i) {
    canvas_.SetPenColour(border_);
    canvas_.SetBrushColour(fill_);
    if (hatched_) canvas_.SetBrushStyle(BrushStyle::kHatched);
    painter_.Polygon(table, i);
    canvas_.SetBrushStyle(BrushStyle::kSolid);
  }

  void Table(const PolygonTable& table) {
    for (int i = 0; i < table.Count(); ++i) Highlighted(table, i);
  }

  void Matching(const PolygonTable& table, const std::vector<int>& list, int s) {
    for (int i = 0; i < table.Count(); ++i)
      if (IndexOf(list, i) == s) Highlighted(table, i);
  }

  // The prefecture's enclosed water area, painted water again inside it.
  void WaterArea(int entry) {
    if (entry >= store_.islands.Count()) return;
    canvas_.SetPenColour(border_);
    canvas_.SetBrushColour(water_);
    painter_.Polygon(store_.islands, entry);
  }

  MapPainter& painter_;
  MapCanvas& canvas_;
  const MapStore& store_;
  const Colour border_, water_;
  Colour fill_ = kWhite;
  bool hatched_ = false;
};

}  // namespace

void DrawPrefectureHighlights(MapPainter& painter, const MapStore& store, const PrefectureHighlight& highlight,
                              const DisplayOptions& options) {
  if (highlight.selection.empty()) return;
  painter.Canvas().Layer("highlights");
  Highlighter highlighter(painter, store, highlight.border, options.water);
  for (const int s : highlight.selection) highlighter.Prefecture(s, highlight.fill, false, options.small_islands);
}

void DrawPrefectureFills(MapPainter& painter, const MapStore& store, std::span<const AreaFill> fills, Colour border,
                         const DisplayOptions& options) {
  painter.Canvas().Layer("prefectures");
  Highlighter highlighter(painter, store, border, options.water);
  for (int s = 0; s < static_cast<int>(fills.size()); ++s)
    if (fills[s].colour != kNoColour)
      highlighter.Prefecture(s, fills[s].colour, fills[s].hatched, options.small_islands);
}

void DrawPrefectureName(MapCanvas& canvas, const PrefectureHighlight& highlight, const PictureSize& frame) {
  if (highlight.selection.size() != 1) return;
  DrawAreaName(canvas, PrefectureName(highlight.selection.front()), frame);
}

void DrawAreaName(MapCanvas& canvas, std::string_view name, const PictureSize& frame) {
  const long double scale = frame.scale;
  const int points = std::max(static_cast<int>(12 * scale), 8);
  const int x = std::max(static_cast<int>(10 * scale), 8);
  const int y = frame.height - 2 * points;
  canvas.Layer("prefecture-name");
  canvas.SetFontSize(points);
  canvas.SetFontColour(kBlack);
  canvas.SetBrushColour(canvas.GetPixel(x, y));
  canvas.TextOut(x, y, name);
}

}  // namespace kartix
