// The distance-circle layer. The map is a plain grid of longitude and
// latitude, so a ring of equal ground distance is no circle on it: each ring
// is built from 200 directions, the radius in each corrected once against
// the great-circle distance.
#pragma once

#include <vector>

#include "engine/map_canvas.h"
#include "engine/view_window.h"
#include "render/circle_overlay.h"
#include "render/ring_cache.h"

namespace kartix {

// The 201 pixel vertices of the ring of radius r km around the set's centre
// (the last repeats the first), and whether one lies inside the picture.
struct Ring {
  std::vector<PixelPoint> vertices;
  bool visible = false;
};
Ring RingAround(const DistanceCircleSet& set, float r, const PixelMapping& mapping, const PictureSize& frame);

// Every set, in list order, while a centre is active; the rings' vertices
// come from the cache. Returns the number of sets drawn.
int DrawDistanceCircles(MapCanvas& canvas, const PixelMapping& mapping, const CircleOverlay& circles,
                        const PictureSize& frame, RingCache& rings);

}  // namespace kartix
