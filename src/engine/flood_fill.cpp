/*
 * Fills with a colour by turning it into pixel layout and ignoring each filled run.
 */
#include "engine/flood_fill.h"

namespace kartix {

long FloodFill(Raster& raster, int x, int y, Colour new_colour) {
  return FillPixels(raster, x, y, ToPixel(new_colour), [](int, int, int) {});
}

}  // namespace kartix
