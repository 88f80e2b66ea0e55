// What the user lays over the map: each overlay is one field here and one
// layer of the redraw.
#pragma once

namespace kartix {

struct Overlays {};

}  // namespace kartix
