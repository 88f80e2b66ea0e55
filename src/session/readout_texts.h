// The texts of a redraw's measurements: the map-constants rows, the side
// length beside the map and the view width.
#pragma once

#include "render/map_readouts.h"
#include "session/session.h"

namespace kartix {

void ShowReadouts(Session& session, const MapReadouts& readouts);

}  // namespace kartix
