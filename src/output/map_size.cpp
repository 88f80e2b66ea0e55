/*
 * Maps the size menu's three items and a reduction d to a picture of 600 / d × n pixels square,
 * and applies a chosen size to the document state. SetMapSize and SetReduction store the choice,
 * rescale the scale bar through ApplyMapSize and redraw with progress shown; FillMapSizeGroup
 * fills the menu's texts. size.previous_scale is shared between calls: each ApplyMapSize reads it
 * and leaves the new scale there for the next.
 */
#include "output/map_size.h"

#include "engine/redraw_map.h"

namespace kartix {

// Item 0 or below gives 1, item 1 gives 2, any other item the maximum: with M = 4, item 2 gives 4.
int SizeFactorOfItem(int item, int max_magnification) {
  return item <= 0 ? 1 : item == 1 ? 2 : max_magnification;
}

std::array<std::string, 3> MapSizeItemTexts(int max_magnification, int reduction) {
  // With M = 4 and d = 2 the texts are "300", "600" and "1200".
  if (reduction == 1) return {" 600", "1200", std::to_string(600 * max_magnification)};
  return {std::to_string(600 / reduction), std::to_string(1200 / reduction),
          std::to_string(600 * max_magnification / reduction)};
}

std::optional<SizeChoice> SizeChoiceFor(int side, int max_magnification) {
  // The first match wins, reductions in kReductions' order, then items in order; 600 / d divides
  // as integers.
  for (int d : kReductions)
    for (int item = 0; item < 3; ++item) {
      const int n = SizeFactorOfItem(item, max_magnification);
      if (600 / d * n == side) return SizeChoice{n, d};
    }
  return std::nullopt;
}

void ApplyMapSize(MapState& state, int size_factor, int reduction) {
  PictureSize& size = state.size;
  size.size_factor = size_factor;
  size.reduction = reduction;
  // With n = 2 and d = 3 the scale is 0.6666667f, and 600 times it, 400.00001, truncates to 400.
  size.scale = static_cast<float>(size_factor) / static_cast<float>(reduction);
  size.width = size.height = static_cast<int>(600 * static_cast<long double>(size.scale));
  // The ratio is held as a float, so that going back to an earlier size
  // gives back the bar's earlier position exactly (1 / 0.2 is 5).
  const float ratio = size.scale / size.previous_scale;
  ScaleBar& bar = state.scale_bar;
  // Each value truncates toward zero: going from scale 1 to 2, a bar at x = 75 moves to 150.
  bar.x = static_cast<int>(bar.x * static_cast<long double>(ratio));
  bar.y = static_cast<int>(bar.y * static_cast<long double>(ratio));
  bar.length = static_cast<int>(bar.length * static_cast<long double>(ratio));
  state.constants.Set(Constant::kScaleBarX, std::to_string(bar.x));
  state.constants.Set(Constant::kScaleBarY, std::to_string(bar.y));
  state.constants.Set(Constant::kScaleBarLength, std::to_string(bar.length));
  size.previous_scale = size.scale;
}

void SetMapSize(MapState& state, int item, Progress& progress) {
  const int m = state.size.max_magnification;
  state.controls.size_item = item;
  ApplyMapSize(state, SizeFactorOfItem(item, m), state.size.reduction);
  // With M = 4, item 2 scrolls both ways to 900; items 0 and 1 to 300.
  state.controls.scroll_x = state.controls.scroll_y = item == 2 ? m * 300 - 300 : 300;
  progress.Show("地図を描いています");
  RedrawMap(state);
  progress.Hide();
}

void SetReduction(MapState& state, int reduction, Progress& progress) {
  state.size.reduction = reduction;
  state.controls.size_items = MapSizeItemTexts(state.size.max_magnification, reduction);
  // The current item again at the new reduction, so the bar is rescaled and the map redrawn.
  SetMapSize(state, state.controls.size_item, progress);
}

void FillMapSizeGroup(MapState& state) {
  const int m = state.size.max_magnification;
  state.controls.size_hint = "最大倍率 ×" + std::to_string(m);
  state.controls.size_items = MapSizeItemTexts(m, state.size.reduction);
  // With M = 2 the third item would repeat the second.
  state.controls.third_size_enabled = m != 2;
}

}  // namespace kartix
