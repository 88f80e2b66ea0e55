// The state of moving around the map and of the pointer tools.
#pragma once

#include <string>

#include "engine/pixel_point.h"

namespace kartix {

// A spinner's hidden position: each click moves it by one within its range,
// and a click that cannot move it produces no event at all.
struct Spinner {
  int min, max, position;
  // +1 for the right or up arrow, -1 for the left or down one; false when
  // the click does nothing.
  bool Click(int direction) {
    const int next = position + direction;
    if (next < min || next > max) return false;
    position = next;
    return true;
  }
};

// The three spinners of the main window.
enum class SpinnerControl {
  kEastWest,    // 西 / 東
  kNorthSouth,  // 北 / 南
  kZoom,        // 縮小 / 拡大
};

// The choices of the 縮尺ｽﾃｯﾌﾟ and 移動ｽﾃｯﾌﾟ menus, in map units.
inline constexpr int kZoomSteps[3] = {25000, 50000, 100000};
inline constexpr int kMoveSteps[3] = {2500, 5000, 10000};

struct NavigationState {
  int move_step = 10000;
  int zoom_step = 50000;
  bool whole_area_next = true;  // 全域 shows the whole area next, else 標準範囲 the standard range
  bool centre_mode = false;     // centre setting armed
  bool crosshair_shown = false;
  PixelPoint last_pointer{-100, -100};
  Spinner east_west{2000, 5000, 3000};
  Spinner north_south{3000, 7000, 4600};
  Spinner zoom{0, 2000, 1000};
};

// The pointer tools' own state and the texts of the readout.
struct PointerState {
  bool scale_bar_drag = false;
  bool distance_drag = false;
  bool band_shown = false;  // the rubber band is on the picture
  PixelPoint distance_start;
  float start_longitude = 0, start_latitude = 0;
  float longitude = 0, latitude = 0;
  std::string longitude_text = "経度";
  std::string latitude_text = "緯度";
  std::string map_x_text, map_y_text;
  std::string distance_text = "２点間距離";
};

}  // namespace kartix
