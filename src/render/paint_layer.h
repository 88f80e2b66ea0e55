// The paint layer: every record, first to last, flood-fills the region of
// the colour found at its place, so a later record acts on the result of the
// earlier ones.
#pragma once

#include "engine/map_canvas.h"
#include "engine/view_window.h"
#include "render/paint_records.h"

namespace kartix {

// A record off the raster fills nothing; one beyond the picture but on the
// raster fills what is connected there, normally the sea.
void ReplayPaintRecords(MapCanvas& canvas, const PixelMapping& mapping, const PaintRecords& records);

// One fill: the 4-connected region of exactly the colour at (x, y).
void PaintRegion(MapCanvas& canvas, PixelPoint at, Colour colour);

}  // namespace kartix
