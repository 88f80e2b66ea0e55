// Paint replay by regions: any small picture in a few colours and any run
// of fills give exactly the pixels of flood fills one after another, also
// when the regions were found on the same picture before.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/flood_fill.h"
#include "engine/region_fills.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Colour colours[] = {kWhite, kBlack, 0x0000FF, 0xFF0000};
  const int w = in.ConsumeIntegralInRange(1, 40), h = in.ConsumeIntegralInRange(1, 40);
  Raster picture(w, h, kWhite);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.At(x, y) = ToPixel(colours[in.ConsumeIntegralInRange(0, 3)]);
  static RegionFills regions;  // kept from input to input, as a canvas keeps it
  // Two runs of fills on the same picture, as two redraws of one view give
  // it: the second finds the picture's regions found by the first.
  for (int redraw = 0; redraw < 2; ++redraw) {
    std::vector<PixelFill> fills(in.ConsumeIntegralInRange(0, 64));
    for (PixelFill& f : fills)
      f = {{in.ConsumeIntegralInRange(-1, w), in.ConsumeIntegralInRange(-1, h)},
           colours[in.ConsumeIntegralInRange(0, 3)]};
    Raster in_turn = picture, together = picture;
    for (const PixelFill& f : fills) FloodFill(in_turn, f.at.x, f.at.y, f.colour);
    regions.Apply(together, fills);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (together.At(x, y) != in_turn.At(x, y)) std::abort();
  }
  return 0;
}
