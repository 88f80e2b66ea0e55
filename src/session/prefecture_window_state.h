// What the prefecture settings window holds between its showings: its boxes
// and group choices, which take effect at OK.
#pragma once

#include <array>

#include "engine/colour.h"
#include "engine/prefectures.h"

namespace kartix {

struct PrefectureWindowState {
  std::array<bool, kPrefectureCount> checked{};
  int fill_item = 0;              // ハイライト: 黄
  int border_item = 2;            // 都府県界: 黒
  bool area_only = false;         // 県域のみ, as the box shows it
  Colour dialog_colour = kBlack;  // last confirmed in the window's colour dialog
};

}  // namespace kartix
