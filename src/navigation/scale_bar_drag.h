// Dragging the scale bar: a press on the bar picks it up, a box follows the
// pointer, and the release puts the bar there and redraws.
#pragma once

#include "navigation/pointer_dispatch.h"

namespace kartix {

// A press inside the bar's box, 25 pixels high above its baseline, starts a
// drag; the press goes on to the other tools all the same.
PressResult PressScaleBar(Session& session, const Ports&, PixelPoint p);
bool MoveScaleBarDrag(Session& session, const Ports&, PixelPoint p);
// Also ends a distance measurement that the same press started.
bool ReleaseScaleBarDrag(Session& session, const Ports&, PixelPoint p);

}  // namespace kartix
