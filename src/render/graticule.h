// Lines of whole degrees of longitude and latitude over the box 120°E-154°E,
// 22°N-50°N, with their degree labels.
#pragma once

#include "engine/map_canvas.h"
#include "engine/view_window.h"

namespace kartix {

void DrawGraticule(MapCanvas& canvas, const PixelMapping& mapping, const PictureSize& size, Colour water,
                   bool every_degree);

}  // namespace kartix
