// The scale bar: alternating black and white segments with kilometre labels,
// its length chosen from the view's width.
#pragma once

#include "engine/map_canvas.h"
#include "engine/view_window.h"

namespace kartix {

struct ScaleBar {
  int x = 240;     // left end, pixels
  int y = 570;     // baseline, pixels
  int length = 0;  // pixels, as last drawn
};

// One row of the bar table, chosen by the view width in whole degrees.
struct ScaleBarStep {
  int step_km;             // label step and segment length
  int segments;
  long double of_100_km;   // segment length as a multiple of 100 km
};
ScaleBarStep ScaleBarStepFor(int view_width);

// Pixels per 100 km along the parallel of the view's centre.
float PixelsPer100Km(const ViewWindow& view, const PictureSize& size);

// Draws the bar at bar.x, bar.y and stores its length in bar.length.
void DrawScaleBar(MapCanvas& canvas, const ViewWindow& view, const PictureSize& size, Colour water,
                  ScaleBar& bar);

}  // namespace kartix
