// Moving and zooming the view, the two preset ranges and centre setting.
// Each operation ends with a redraw.
#pragma once

#include <string>

#include "engine/map_state.h"
#include "ports/ports.h"

namespace kartix {

// The limits the spinners, the wheel and the zoom keep to.
inline constexpr int kMinEdge = 50000;
inline constexpr int kMaxWest = 5000000;
inline constexpr int kMaxSouth = 7500000;
inline constexpr int kMinWidth = 50000;
inline constexpr int kMaxWidth = 4000000;

enum class Move { kEast, kWest, kNorth, kSouth };
void MoveView(MapState& state, Move move);

// Zooms keeping the centre; returns the message for a width at its limit
// ("これ以上拡大できません" or "これ以上縮小できません"), else empty.
std::string ZoomView(MapState& state, bool zoom_in);

// The spinners: an arrow click on UpDown1 (+1 right, -1 left), UpDown2 (+1
// up, -1 down) or UpDown5 (+1 拡大, -1 縮小). A click at the spinner's end
// does nothing; the zoom's message, if any, is returned.
std::string SpinnerClick(MapState& state, int spinner, int direction);

// The wheel: SHIFT moves north and south, else CTRL east and west, else it
// zooms; forward is a positive delta. Returns the zoom's message, if any.
std::string WheelTurn(MapState& state, bool shift, bool ctrl, int delta);

void SetStandardRange(MapState& state);  // 表示 → 標準範囲
// Button3: back to the 600 map and all islands, then the other preset.
void ToggleWholeArea(MapState& state, Progress& progress);
void ShowWholeArea(MapState& state, Progress& progress);  // 表示 → 全域

// Centre setting: armed by the ＋ button or a double click, applied by the
// next press at the pointer.
void ArmCentreSetting(MapState& state);
void SetCentreAt(MapState& state, int x, int y);
void DrawCrosshairAt(MapState& state, int x, int y);

}  // namespace kartix
