#include "render/paint_layer.h"

#include <vector>

namespace kartix {

void ReplayPaintRecords(MapCanvas& canvas, const PixelMapping& mapping, const PaintRecords& records,
                        RegionFills& regions) {
  std::vector<PixelFill> fills;
  fills.reserve(records.size());
  for (const PaintRecord& r : records) fills.push_back({mapping.ToPixel({r.x, r.y}), r.colour});
  regions.Apply(canvas.Pixels(), fills);
}

}  // namespace kartix
