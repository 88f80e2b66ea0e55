// Draws the whole map picture from scratch, always in the same order, and
// refreshes the latitude factor and the readouts on the way.
#pragma once

#include "engine/map_state.h"

namespace kartix {

void RedrawMap(MapState& state);

}  // namespace kartix
