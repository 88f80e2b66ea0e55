// The pointer's readout and the two-point distance: a move shows the
// longitude, latitude and map coordinates under the pointer; a drag draws a
// rubber band and shows the great-circle distance between its ends.
#pragma once

#include <string>

#include "navigation/pointer_dispatch.h"

namespace kartix {

// Starts a measurement at the press: 0 km and the press point's longitude
// and latitude. Takes every press that reaches it.
PressResult StartDistance(Session& session, const Ports&, PixelPoint p);
// The rubber band and the distance while measuring, else the readout alone.
bool MoveDistance(Session& session, const Ports&, PixelPoint p);
bool ReleaseDistance(Session& session, const Ports&, PixelPoint p);

// "経度 %3d°%02d’" (or "%d" on a press) of a longitude or latitude.
std::string PointerDegrees(const char* caption, float value, bool padded);

}  // namespace kartix
