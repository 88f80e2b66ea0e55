// Range selection: a square dragged on the map becomes the next range, and
// the ranges shown before it are kept to go back to.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/pixel_point.h"

namespace kartix {

// A range as it was shown, to come back to with 戻す.
struct RangeHistoryEntry {
  std::int32_t west, south, height, width;
  float latitude_factor;
};

// The newest ranges kept; a selection beyond this drops the oldest.
inline constexpr std::size_t kRangeHistoryCapacity = 1000;

struct RangeSelectionState {
  bool armed = false;                      // 範囲指定 pressed: the next press starts a square
  bool dragging = false;                   // a square is being dragged
  bool copy_crop = false;                  // ｺﾋﾟｰ: the square also goes to the clipboard
  PixelPoint origin;                       // the press point, the square's top left corner
  int side = 0;                            // pixels
  std::vector<RangeHistoryEntry> history;  // oldest first
};

}  // namespace kartix
