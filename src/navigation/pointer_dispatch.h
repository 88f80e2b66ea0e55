// The pointer on the map picture: every press, move and release goes through
// one dispatch that offers it to the tools in a fixed order. Each tool has
// its own mode and its own handlers; the order is written once, here.
#pragma once

#include <array>

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// The tools in the order they are offered a press.
enum class PointerTool {
  kScaleBarGrab,    // a press on the scale bar drags it (and goes on)
  kCircleCentre,    // the next press places a distance-circle centre
  kLabelMove,       // the next press moves the chosen label (and goes on)
  kRangeSelection,  // armed: a press starts the square
  kPaint,           // paint mode: a press fills the region under it
  kMunicipalPick,   // 市区町村選択: a press chooses the municipality under it
  kLabelPlacement,  // the next press places a label (and goes on)
  kCentreSetting,   // armed: the press becomes the map's centre
  kDistance,        // otherwise: a drag measures the distance
};

// What a tool's press handler did with the press.
enum class PressResult {
  kPass,  // not the tool's, or the tool's but the next tools see it too
  kDone,  // the tool took it; no later tool sees it
};

struct PointerToolHandlers {
  PointerTool tool;
  PressResult (*press)(Session&, const Ports&, PixelPoint);  // null: presses do not concern it
  bool (*move)(Session&, const Ports&, PixelPoint);          // true: the tool took the move
  bool (*release)(Session&, const Ports&, PixelPoint);       // true: the tool took the release
};

// Every tool, in the dispatch order.
const std::array<PointerToolHandlers, 9>& PointerTools();

void PointerPress(Session& session, const Ports& ports, int x, int y);
void PointerMove(Session& session, const Ports& ports, int x, int y);
void PointerRelease(Session& session, const Ports& ports, int x, int y);

// A double click makes the double-clicked point the map's centre: it arms
// centre setting and presses there.
void PointerDoubleClick(Session& session, const Ports& ports, int x, int y);

}  // namespace kartix
