// The pointer on the map picture: press, move and release go through one
// dispatch that tests the pointer modes in a fixed order and hands the event
// to the tool that owns the active mode. The tools here: the coordinate
// readout, the two-point distance and dragging the scale bar.
#pragma once

#include "engine/map_state.h"

namespace kartix {

void PointerPress(MapState& state, int x, int y);
void PointerMove(MapState& state, int x, int y);
void PointerRelease(MapState& state, int x, int y);

// A double click: centre setting at the last pointer position.
void PointerDoubleClick(MapState& state);

// "経度 %3d°%02d’" (or "%d" on a press) of a longitude or latitude.
std::string PointerDegrees(const char* caption, float value, bool padded);

}  // namespace kartix
