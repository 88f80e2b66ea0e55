// The distance-circle window's state: the choices for the next centre, the
// picking mode, the centre's texts and the status line.
#pragma once

#include <string>

#include "engine/colour.h"

namespace kartix {

// The status line's texts.
inline constexpr const char* kCircleStatusPick = "中心位置をクリックしてください";
inline constexpr const char* kCircleStatusPressPick = "中心設定ボタンをクリックしてください";
inline constexpr const char* kCircleStatusDrawn = "距離円を描きました";
inline constexpr const char* kCircleStatusAdded = "距離円を追加しました";
inline constexpr const char* kCircleStatusHidden = "距離円は非表示です";
inline constexpr const char* kCircleStatusDeleted = "距離円を削除しました";

// 半径/間隔: " 10km" … "200km", and " 指定" which takes 指定半径.
inline constexpr int kCircleIntervals[] = {10, 20, 50, 100, 200};
inline constexpr int kCustomIntervalItem = 5;

struct CircleWindowState {
  std::string status;
  bool picking = false;                 // the next press on the map places a centre
  bool options_enabled = false;         // after the first centre
  Colour colour = 0x000000FF;           // red: the next centre's
  int interval_item = 3;                // 100km
  std::string custom_interval = "500";  // 指定半径, as typed
  bool concentric = false, show_centre = true, show_distance = true;
  bool add_mode = false;  // 距離円追加: new centres join the others, which stay as they are
  int pen_width = 1;      // 太さ
  // The centre as placed or as the pointer tracks it.
  std::string longitude_text, latitude_text, x_text, y_text;
  std::string set_text;  // "SET true" or "SET false": never shown
};

}  // namespace kartix
