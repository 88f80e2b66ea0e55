// The paint layer: every record, first to last, flood-fills the region of
// the colour found at its place, so a later record acts on the result of the
// earlier ones. The records are applied to the picture's regions together,
// so that 1299 records on the sea cost about what one does.
#pragma once

#include "engine/map_canvas.h"
#include "engine/region_fills.h"
#include "engine/view_window.h"
#include "render/paint_records.h"

namespace kartix {

// A record off the raster fills nothing; one beyond the picture but on the
// raster fills what is connected there, normally the sea.
void ReplayPaintRecords(MapCanvas& canvas, const PixelMapping& mapping, const PaintRecords& records,
                        RegionFills& regions);

}  // namespace kartix
