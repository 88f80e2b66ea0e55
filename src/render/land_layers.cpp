/*
 * Draws the base map's layers through a MapPainter, each first naming its canvas layer. The
 * islands table is drawn without its two enclosed water entries, which DrawWater then paints in
 * the water colour over the land around them. DrawIslands sets no pen or brush, so it draws with
 * whatever the caller left. DrawSmallLand and DrawBorders set their own pen style, and the next
 * layer inherits it.
 */
#include "render/land_layers.h"

namespace kartix {

namespace {

// Islands-table entries between the first main island (0) and the other
// three (40, 41, 42): every island that 四島のみ leaves out.
constexpr int kFirstMinorIsland = 1;
constexpr int kLastMinorIsland = 39;

void DrawIslandEntry(MapPainter& painter, const MapStore& store, int i) {
  // Skips an index the loaded table does not reach.
  if (i < store.islands.Count()) painter.Polygon(store.islands, i);
}

}  // namespace

void DrawIslands(MapPainter& painter, const MapStore& store, const DisplayOptions& options) {
  painter.Canvas().Layer("land");
  const PolygonTable& islands = store.islands;
  for (int i = 0; i < islands.Count(); ++i) {
    // The two bays are left out here so that DrawWater can draw them as water on top of the land.
    if (i == kIslandBayKochi || i == kIslandBayNagasaki) continue;
    // With four_islands_only, entries 1 to 39 are skipped, which leaves entry 0 and entries 40 and
    // up.
    if (options.four_islands_only && i >= kFirstMinorIsland && i <= kLastMinorIsland) continue;
    painter.Polygon(islands, i);
  }
}

void DrawWater(MapPainter& painter, const MapStore& store, const DisplayOptions& options) {
  MapCanvas& canvas = painter.Canvas();
  canvas.Layer("lakes");
  canvas.SetPenColour(options.coast);
  canvas.SetBrushColour(options.water);
  DrawIslandEntry(painter, store, kIslandBayNagasaki);
  DrawIslandEntry(painter, store, kIslandBayKochi);
  // The bays are drawn whether or not lakes are on. Only the lakes table depends on the option.
  if (!options.lakes) return;
  canvas.SetPenColour(options.coast);
  canvas.SetBrushColour(options.water);
  canvas.SetPenStyle(PenStyle::kSolid);
  painter.Table(store.lakes);
}

void DrawSmallLand(MapPainter& painter, const MapStore& store, const DisplayOptions& options) {
  MapCanvas& canvas = painter.Canvas();
  canvas.Layer("small-islands");
  if (!options.four_islands_only) {
    canvas.SetPenColour(options.coast);
    canvas.SetBrushColour(options.land);
    canvas.SetPenStyle(PenStyle::kSolid);
    if (options.small_islands) {
      // The brush style is set to solid only on this path. When small islands are off, the
      // northern table is drawn with the brush style the previous layer left.
      canvas.SetBrushStyle(BrushStyle::kSolid);
      painter.Table(store.small_islands);
      painter.Table(store.others);
    }
    painter.Table(store.northern);
  }
}

void DrawBorders(MapPainter& painter, const MapStore& store, const DisplayOptions& options) {
  if (!options.borders) return;
  MapCanvas& canvas = painter.Canvas();
  canvas.Layer("borders");
  canvas.SetPenColour(options.border);
  canvas.SetPenStyle(options.dotted ? PenStyle::kDotted : PenStyle::kSolid);
  // Each border is drawn as an open polyline, so it gets no fill.
  for (int i = 0; i < store.borders.Count(); ++i) painter.Polyline(store.borders, i);
}

}  // namespace kartix
