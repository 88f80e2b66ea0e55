// What the main window's controls show besides the map: the selected item of
// each colour group and of the map size, which boxes are enabled, and the
// clipboard flag the exit questions read.
#pragma once

#include <array>
#include <string>

#include "engine/colour.h"
#include "engine/image_format.h"

namespace kartix {

enum class ColourGroup { kWater, kLand, kCoast, kBorder };

struct MainControls {
  std::array<int, 4> colour_items{0, 0, 0, 1};  // by ColourGroup
  Colour colour_dialog = kBlack;                // last colour confirmed in the shared dialog
  bool borders_enabled = true;                  // 都府県界---
  bool dotted_enabled = false;                  // 点線
  bool one_degree_enabled = false;              // １度ごと
  std::array<std::string, 3> size_items{" 600", "1200", "2400"};
  int size_item = 0;
  bool third_size_enabled = true;
  std::string size_hint;
  int scroll_x = 0, scroll_y = 0;  // where the map's scroll bars go
  bool clipboard_holds_map = false;
  ImageFormat image_format = ImageFormat::kPng;
};

}  // namespace kartix
