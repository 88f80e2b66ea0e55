/*
 * Draws grey meridians for 120° to 154° and parallels for 22° to 50°, at every second degree or
 * every degree, each labelled at both ends. Degrees become map units by x = (lon − 100) × 100000
 * and y = lat × 150000, so each meridian spans the y of 22° to 50° and each parallel the x of 120°
 * to 154°; 135° gives x 3500000.
 */
#include "render/graticule.h"

#include <algorithm>
#include <cstdio>

#include "render/label_background.h"

namespace kartix {

namespace {
constexpr Colour kGraticuleGrey = 0x00808080;
}

void DrawGraticule(MapCanvas& canvas, const PixelMapping& mapping, const PictureSize& size, Colour water,
                   bool every_degree) {
  const long double s = size.scale;
  const int w = size.width, h = size.height;
  canvas.SetPenColour(kGraticuleGrey);
  // Always solid: the lines keep their look whatever style the borders left.
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetFontColour(kBlack);
  // 10 points at scale 1 and never under 8: scale 1.5 gives 15.
  const int fs = std::max(static_cast<int>(10 * s), 8);
  canvas.SetFontSize(fs);
  char text[16];

  for (int lon = 120; lon <= 154; ++lon) {
    const std::int32_t x = (lon - 100) * 100000;
    const PixelPoint south = mapping.ToPixel({x, 3300000});
    const PixelPoint north = mapping.ToPixel({x, 7500000});
    const int px = south.x;
    // Taken at the south end, the column must lie strictly inside the picture and 20 pixels clear
    // of the right edge.
    if (!(0 < px && px < w - 20)) continue;
    if (lon % 2 != 0 && !every_degree) continue;
    canvas.MoveTo(px, south.y);
    canvas.LineTo(px, north.y);
    // Pictures under 300 pixels high label only multiples of 4°: 120°, 124°, 128° and so on.
    if (!(h >= 300 || lon % 4 == 0)) continue;
    std::snprintf(text, sizeof text, "%d°", lon);
    const int label_x = TruncToInt(px - 8 * s);
    SetLabelBackground(canvas, px - 8, 3, water);
    // A meridian running off the top has its label at row 4, otherwise 14 × scale above its north
    // end; at the bottom, a line running off the picture is labelled at h − 10 × scale − 5,
    // otherwise 8 × scale below its south end.
    canvas.TextOut(label_x, north.y < 0 ? 4 : TruncToInt(north.y - 14 * s), text);
    SetLabelBackground(canvas, px - 8, h - 3, water);
    canvas.TextOut(label_x, south.y >= h ? TruncToInt(h - 10 * s - 5) : TruncToInt(south.y + 8 * s), text);
  }

  for (int lat = 22; lat <= 50; ++lat) {
    const std::int32_t y = lat * 150000;
    const PixelPoint west = mapping.ToPixel({2000000, y});
    const PixelPoint east = mapping.ToPixel({5400000, y});
    const int py = west.y;
    if (!(0 < py && py < h - 10)) continue;
    if (lat % 2 != 0 && !every_degree) continue;
    canvas.MoveTo(west.x, py);
    canvas.LineTo(east.x, py);
    std::snprintf(text, sizeof text, "%d°", lat);
    SetLabelBackground(canvas, 8, py - 5, water);
    // The west label sits 28 × scale left of the line, or at x 3 when 24 × scale reaches past the
    // line's west end.
    canvas.TextOut(24 * s > west.x ? 3 : TruncToInt(west.x - 28 * s), TruncToInt(py - 5 * s), text);
    // The long long sum keeps east.x + 2 fs from overflowing; a label that would run past the
    // right edge is pulled in to w − 2 fs.
    const int right_x = static_cast<long long>(east.x) + 2 * fs > w ? w - 2 * fs : east.x + fs;
    SetLabelBackground(canvas, right_x - 8, py - 5, water);
    canvas.TextOut(right_x, py - fs / 2, text);
  }
}

}  // namespace kartix
