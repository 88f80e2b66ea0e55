// Moving and zooming the view, the two preset ranges and centre setting.
// Each operation ends with a redraw.
#pragma once

#include <string>

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

enum class Move { kEast, kWest, kNorth, kSouth };
void MoveView(Session& session, Move move);

// Zooms keeping the centre; returns the message for a width at its limit
// ("これ以上拡大できません" or "これ以上縮小できません"), else empty.
std::string ZoomView(Session& session, bool zoom_in);

// An arrow click on a spinner: +1 for the right or up arrow (東 ... which
// moves the view west, 北, 拡大), -1 for the left or down one. A click at
// the spinner's end does nothing; the zoom's message, if any, is returned.
std::string SpinnerClick(Session& session, SpinnerControl spinner, int direction);

// The wheel: SHIFT moves north and south, else CTRL east and west, else it
// zooms; forward is a positive delta. Returns the zoom's message, if any.
std::string WheelTurn(Session& session, bool shift, bool ctrl, int delta);

void SetStandardRange(Session& session);  // 表示 → 標準範囲
// 全域 / 標準範囲: back to the 600 map and all islands, then the other preset.
void ToggleWholeArea(Session& session, Progress& progress);
void ShowWholeArea(Session& session, Progress& progress);  // 表示 → 全域

// Centre setting: armed by the ＋ button or a double click, applied by the
// next press at the pointer.
void ArmCentreSetting(Session& session);
void SetCentreAt(Session& session, int x, int y);
void DrawCrosshairAt(Session& session, int x, int y);

}  // namespace kartix
