/*
 * Replays the paint records onto the canvas's raster through the region fills. When the canvas has
 * a recorder, the raster is copied before the fills, compared with it afterwards, and each changed
 * region is handed to the recorder as sorted pixel runs.
 */
#include "render/paint_layer.h"

#include <algorithm>
#include <vector>

#include "engine/flood_fill.h"

namespace kartix {

namespace {

// For a vector backend: every region the records changed, 4-connected and
// of one colour, told as its pixels.
void TellPaintedRegions(const Raster& before, const Raster& after, DrawRecorder& recorder) {
  // No colour makes this pixel: ToPixel always sets the alpha byte.
  constexpr Pixel kUnchanged = 0;
  // Pixels equal before and after become kUnchanged, so only the pixels the records changed are
  // left non-zero.
  Raster changed = after;
  for (int y = 0; y < changed.Height(); ++y) {
    const Pixel* was = before.Row(y);
    Pixel* now = changed.Row(y);
    for (int x = 0; x < changed.Width(); ++x)
      if (now[x] == was[x]) now[x] = kUnchanged;
  }
  std::vector<PixelRun> runs;
  for (int y = 0; y < changed.Height(); ++y)
    for (int x = 0; x < changed.Width(); ++x) {
      const Pixel colour = changed.At(x, y);
      if (colour == kUnchanged) continue;
      runs.clear();
      // The region found is filled with kUnchanged as its runs are collected, so the scan passes
      // over its pixels from here on.
      FillPixels(changed, x, y, kUnchanged, [&](int row, int x0, int x1) { runs.push_back({row, x0, x1}); });
      std::sort(runs.begin(), runs.end(),
                [](const PixelRun& a, const PixelRun& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
      recorder.Region(runs, ToColour(colour));
    }
}

}  // namespace

void ReplayPaintRecords(MapCanvas& canvas, const PixelMapping& mapping, const PaintRecords& records,
                        RegionFills& regions) {
  std::vector<PixelFill> fills;
  fills.reserve(records.size());
  for (const PaintRecord& r : records) fills.push_back({mapping.ToPixel({r.x, r.y}), r.colour});
  // With no records the recorder is not asked for, so the raster is neither copied nor compared.
  DrawRecorder* recorder = records.empty() ? nullptr : canvas.Recorder();
  if (!recorder) {
    regions.Apply(canvas.Pixels(), fills);
    return;
  }
  const Raster before = canvas.Pixels();
  regions.Apply(canvas.Pixels(), fills);
  TellPaintedRegions(before, canvas.Pixels(), *recorder);
}

}  // namespace kartix
