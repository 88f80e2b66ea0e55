// What a canvas's redraws keep from one to the next so that the next costs
// less; never anything the picture depends on.
#pragma once

#include "engine/region_fills.h"
#include "render/area_cache.h"
#include "render/map_painter.h"
#include "render/ring_cache.h"

namespace kartix {

struct RenderMemory {
  PointBuffer points;   // converted points, reused polygon to polygon
  AreaCache areas;      // what the map's areas wrote, per mapping
  RingCache rings;      // distance rings in map units
  RegionFills regions;  // the paint records' regions
};

}  // namespace kartix
