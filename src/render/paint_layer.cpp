#include "render/paint_layer.h"

namespace kartix {

void PaintRegion(MapCanvas& canvas, PixelPoint at, Colour colour) {
  canvas.SetBrushColour(colour);
  canvas.FloodFillSurface(at.x, at.y, canvas.GetPixel(at.x, at.y));
}

void ReplayPaintRecords(MapCanvas& canvas, const PixelMapping& mapping, const PaintRecords& records) {
  for (const PaintRecord& r : records) PaintRegion(canvas, mapping.ToPixel({r.x, r.y}), r.colour);
}

}  // namespace kartix
