// The rule for text on the map (graticule degrees, scale-bar kilometres, the
// data credit): it stands on an opaque box of the colour found at a sample
// pixel, so it hides the lines beneath it.
#pragma once

#include "engine/map_canvas.h"

namespace kartix {

// Black text on a black box would vanish: the text is then drawn in this
// colour, which is not black to the program but looks black.
inline constexpr Colour kNearBlack = 0x00000001;

// A black sample (a coastline) or one off the raster takes the water colour
// instead. Returns the colour set.
inline Colour SetLabelBackground(MapCanvas& canvas, int x, int y, Colour water) {
  Colour c = canvas.GetPixel(x, y);
  if (c == kBlack || c == kNoColour) c = water;
  canvas.SetBrushColour(c);
  return c;
}

// The text colour on a box of colour `box`.
inline Colour TextColourOn(Colour box) { return box == kBlack ? kNearBlack : kBlack; }

}  // namespace kartix
