// The map's own layers: the islands, the enclosed water areas and lakes, the
// small islands and the northern islands, and the prefecture borders.
#pragma once

#include "engine/map_store.h"
#include "render/display_options.h"
#include "render/map_painter.h"

namespace kartix {

// The islands table in file order, land-filled and coast-outlined, without
// the two enclosed water areas; with 四島のみ only the four main islands.
// With a clear brush (the dotted second pass) only the coastlines.
void DrawIslands(MapPainter& painter, const MapStore& store, const DisplayOptions& options);

// The two enclosed water areas, also with 四島のみ, then with 湖沼 the lakes,
// filled with water and outlined with the coast.
void DrawWater(MapPainter& painter, const MapStore& store, const DisplayOptions& options);

// Unless 四島のみ: with 小島 the small islands and the others table, then
// always the northern islands.
void DrawSmallLand(MapPainter& painter, const MapStore& store, const DisplayOptions& options);

// With 都府県界--- the border lines, dotted with 点線.
void DrawBorders(MapPainter& painter, const MapStore& store, const DisplayOptions& options);

}  // namespace kartix
