// The readouts every redraw writes: the map-constants rows, the side length
// and the width shown on the main window.
#pragma once

#include "engine/map_state.h"

namespace kartix {

// "地図サイズ", then the latitude factor refined for the view's centre, then
// the rows "幅高比" to "縦辺距離" and the side length.
void RefreshViewReadouts(MapState& state);

// The integer rows "地図幅" to "座標幅", "幅高比" once more, and the width.
void RefreshIntegerReadouts(MapState& state);

}  // namespace kartix
