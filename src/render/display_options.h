// The colours and toggles the user sets on the main window, read by every
// redraw.
#pragma once

#include "engine/colour.h"

namespace kartix {

struct DisplayOptions {
  Colour water = 0x00FFFF00;
  Colour land = 0x00FFFFFF;
  Colour coast = 0x00000000;
  Colour border = 0x00808080;
  bool borders = false;            // 都府県界---
  bool dotted = false;             // 点線 (counts only with borders)
  bool lakes = true;               // 湖沼
  bool small_islands = true;       // 小島
  bool four_islands_only = false;  // 四島のみ
  bool centre_mark = false;        // 中心
  bool graticule = false;          // 経緯度線
  bool one_degree = false;         // １度ごと
  bool scale_bar = false;          // 尺度
  bool data_credit = true;         // the credit line at the top left
};

}  // namespace kartix
