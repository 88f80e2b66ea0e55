// The scale bar: alternating black and white segments with kilometre labels,
// its length chosen from the view's width.
#pragma once

#include "engine/map_canvas.h"
#include "engine/pixel_point.h"
#include "engine/view_window.h"

namespace kartix {

// One row of the bar table, chosen by the view width in whole degrees.
struct ScaleBarStep {
  int step_km;  // label step and segment length
  int segments;
  long double of_100_km;  // segment length as a multiple of 100 km
};
ScaleBarStep ScaleBarStepFor(int view_width);

// Pixels per 100 km along the parallel of the view's centre.
float PixelsPer100Km(const ViewWindow& view, const PictureSize& size);

// The figures' font size in pixels at a picture scale.
int ScaleBarFontSize(long double scale);

// How far past the picture's right or bottom edge a figure that shows in
// the picture may take its box's colour from: under two font sizes
// across, 17 pixels down.
int ScaleBarSampleReach(long double scale);

// Draws the bar with its left end and baseline at `at`, wherever that lies,
// and returns its length in pixels. Its labels stand on boxes of the colour
// beneath them, or of the water where that is a black line.
int DrawScaleBar(MapCanvas& canvas, const ViewWindow& view, const PictureSize& size, Colour water, PixelPoint at);

}  // namespace kartix
