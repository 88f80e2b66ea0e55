// Surface flood fill: the 4-connected area of pixels that have exactly the
// colour of the start pixel becomes the new colour. Scanline spans on an
// explicit stack, so a 3000 x 3000 area costs no recursion.
#pragma once

#include "engine/raster.h"

namespace kartix {

// Fills from (x, y); returns the number of pixels changed. Nothing happens
// when the start lies off the raster or already has the new colour.
long FloodFill(Raster& raster, int x, int y, Colour new_colour);

}  // namespace kartix
