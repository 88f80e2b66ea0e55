#pragma once

#include "engine/map_canvas.h"

namespace kartix {

// Text on the map stands on an opaque box of the colour found at a sample
// pixel, so it hides the lines beneath it. A black sample (a coastline) or
// one off the raster takes the water colour instead. Returns the colour set.
inline Colour SetLabelBackground(MapCanvas& canvas, int x, int y, Colour water) {
  Colour c = canvas.GetPixel(x, y);
  if (c == kBlack || c == kNoColour) c = water;
  canvas.SetBrushColour(c);
  return c;
}

}  // namespace kartix
