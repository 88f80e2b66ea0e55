/*
 * Gives the nineteen readout rows their captions in Constant's order; every text stays empty until
 * Set fills it.
 */
#include "session/map_constants.h"

namespace kartix {

MapConstants::MapConstants() {
  static constexpr std::string_view kCaptions[kConstantCount] = {
      "地図サイズ", "幅高比", "中央経度", "中央緯度", "上辺距離", "中央距離", "下辺距離",
      "縦辺距離",   "地図幅", "地図高",   "原点X",    "原点Y",    "中央X",    "中央Y",
      "座標高",     "座標幅", "尺度X",    "尺度Y",    "尺度幅"};
  for (int i = 0; i < kConstantCount; ++i) rows_[i].caption = kCaptions[i];
}

}  // namespace kartix
