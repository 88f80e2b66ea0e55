/*
 * Picks a bar layout from the view's width, turns 100 km into pixels for the picture, and draws
 * alternating segments with figures over them. DrawScaleBar takes its segment length from
 * ScaleBarStepFor and PixelsPer100Km and its figure size from ScaleBarFontSize, and sets each
 * figure on a box coloured from what lies beneath it.
 */
#include "render/scale_bar.h"

#include <algorithm>
#include <cstdio>

#include "render/label_background.h"

namespace kartix {

ScaleBarStep ScaleBarStepFor(int view_width) {
  // Integer division picks the row: a width of 350000 gives d = 3, so five 20 km segments making a
  // 100 km bar, and any width under 100000 gives the 5 km row.
  const int d = view_width / 100000;
  if (d <= 0) return {5, 4, 0.05L};
  if (d == 1) return {10, 5, 0.1L};
  if (d <= 3) return {20, 5, 0.2L};
  if (d <= 9) return {50, 4, 0.5L};
  if (d <= 19) return {100, 5, 1.0L};
  return {200, 5, 2.0L};
}

float PixelsPer100Km(const ViewWindow& view, const PictureSize& size) {
  // Pixels per view unit, times the view units that 10000000 / km_per_degree gives: 600 pixels
  // over a width of 300000 with km_per_degree 90 gives 0.002 × 111111, about 222 pixels.
  const float per_unit = static_cast<float>(static_cast<long double>(size.width) / view.width);
  const float units = static_cast<float>(10000000.0L / view.km_per_degree);
  return static_cast<float>(static_cast<long double>(per_unit) * units);
}

int ScaleBarFontSize(long double scale) { return scale >= 1 ? static_cast<int>(8 * scale) : 8; }

int ScaleBarSampleReach(long double scale) { return std::max(2 * ScaleBarFontSize(scale), 17); }

int DrawScaleBar(MapCanvas& canvas, const ViewWindow& view, const PictureSize& size, Colour water, PixelPoint bar) {
  const long double s = size.scale;
  const ScaleBarStep step = ScaleBarStepFor(view.width);
  // One segment in pixels, kept fractional so each edge is truncated on its own and the error does
  // not build up along the bar.
  const long double sl = step.of_100_km * PixelsPer100Km(view, size);
  canvas.SetPenColour(kBlack);
  const int fs = ScaleBarFontSize(s);
  canvas.SetFontSize(fs);
  const int label_y = s >= 1 ? TruncToInt(bar.y - 2.5L * fs) : bar.y - 17;
  const int sample_y = TruncToInt(bar.y - 2 * fs * s);
  auto label = [&](int sample_x, int x, const char* text) {
    const Colour bg = SetLabelBackground(canvas, sample_x, sample_y, water);
    canvas.SetFontColour(TextColourOn(bg));
    canvas.TextOut(x, label_y, text);
  };

  char text[32];
  int xl = bar.x;
  for (int i = 0; i < step.segments; ++i) {
    const int xi = TruncToInt(bar.x + i * sl), xj = TruncToInt(bar.x + (i + 1) * sl);
    canvas.SetBrushColour(i % 2 == 0 ? kBlack : kWhite);
    canvas.Rectangle({xi, TruncToInt(bar.y - 7 * s), xj, bar.y});
    std::snprintf(text, sizeof text, "%3d", i * step.step_km);
    // Each figure is placed one font size left of its segment's left edge, and its box colour is
    // sampled at that edge.
    label(xi, xi - fs, text);
    xl = xi;
  }
  std::snprintf(text, sizeof text, "%3d km", step.segments * step.step_km);
  label(TruncToInt(xl + sl - 8), TruncToInt(xl + sl - 2 * fs), text);
  // xl is the last segment's left edge, so adding sl reaches the bar's right end.
  return TruncToInt(xl + sl - bar.x);
}

}  // namespace kartix
