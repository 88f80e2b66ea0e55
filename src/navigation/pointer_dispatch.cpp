#include "navigation/pointer_dispatch.h"

#include "navigation/distance_tool.h"
#include "navigation/range_selection.h"
#include "navigation/scale_bar_drag.h"
#include "navigation/view_navigation.h"
#include "overlays/circles.h"
#include "overlays/labels.h"
#include "painting/municipal_settings.h"
#include "painting/painting.h"

namespace kartix {

namespace {

PressResult PressCentreSetting(Session& s, const Ports&, PixelPoint p) {
  if (!s.navigation.centre_mode) return PressResult::kPass;
  SetCentreAt(s, p.x, p.y);
  return PressResult::kDone;
}

bool MoveCentreSetting(Session& s, const Ports&, PixelPoint p) {
  if (!s.navigation.centre_mode) return false;
  DrawCrosshairAt(s, p.x, p.y);
  return true;
}

// In paint mode a press paints, and no later tool sees it.
PressResult PressPaint(Session& s, const Ports& ports, PixelPoint p) {
  if (!s.paint.mode) return PressResult::kPass;
  PaintAt(s, ports, p);
  return PressResult::kDone;
}

// 市区町村選択: a press chooses or releases the municipality under it, and
// no later tool sees it.
PressResult PressMunicipalPick(Session& s, const Ports& ports, PixelPoint p) {
  if (!s.municipal_window.picking) return PressResult::kPass;
  PickMunicipalityAt(s, ports, p);
  return PressResult::kDone;
}

// The circle window's hidden "SET" text follows every press and move.
void ShowCirclesActive(Session& s) {
  s.circle_window.set_text = s.doc.overlays.circles.active ? "SET true" : "SET false";
}

// While a centre is being picked, the press places it and no later tool
// sees it; the moves show where it would go.
PressResult PressCircleCentre(Session& s, const Ports& ports, PixelPoint p) {
  ShowCirclesActive(s);
  if (!s.circle_window.picking) return PressResult::kPass;
  PlaceCircleCentre(s, ports, p);
  return PressResult::kDone;
}

bool MoveCircleCentre(Session& s, const Ports&, PixelPoint p) {
  ShowCirclesActive(s);
  if (!s.circle_window.picking || s.doc.overlays.circles.active) return false;
  TrackCircleCentre(s, p);
  return true;
}

// The chosen label goes to the press; the press goes on.
PressResult PressLabelMove(Session& s, const Ports&, PixelPoint p) {
  if (s.label_window.moving) MoveLabelTo(s, p);
  return PressResult::kPass;
}

// A new label at the press; the press goes on.
PressResult PressLabelPlacement(Session& s, const Ports& ports, PixelPoint p) {
  if (s.label_window.placing) PlaceLabel(s, ports, p);
  return PressResult::kPass;
}

}  // namespace

const std::array<PointerToolHandlers, 9>& PointerTools() {
  static const std::array<PointerToolHandlers, 9> kTools{{
      {PointerTool::kScaleBarGrab, PressScaleBar, MoveScaleBarDrag, ReleaseScaleBarDrag},
      {PointerTool::kCircleCentre, PressCircleCentre, MoveCircleCentre, nullptr},
      {PointerTool::kLabelMove, PressLabelMove, nullptr, nullptr},
      {PointerTool::kRangeSelection, PressRange, MoveRange, ReleaseRange},
      {PointerTool::kPaint, PressPaint, nullptr, nullptr},
      {PointerTool::kMunicipalPick, PressMunicipalPick, nullptr, nullptr},
      {PointerTool::kLabelPlacement, PressLabelPlacement, nullptr, nullptr},
      {PointerTool::kCentreSetting, PressCentreSetting, MoveCentreSetting, nullptr},
      {PointerTool::kDistance, StartDistance, MoveDistance, ReleaseDistance},
  }};
  return kTools;
}

void PointerPress(Session& s, const Ports& ports, int x, int y) {
  for (const PointerToolHandlers& t : PointerTools())
    if (t.press && t.press(s, ports, {x, y}) == PressResult::kDone) return;
}

void PointerMove(Session& s, const Ports& ports, int x, int y) {
  for (const PointerToolHandlers& t : PointerTools())
    if (t.move && t.move(s, ports, {x, y})) return;
}

void PointerRelease(Session& s, const Ports& ports, int x, int y) {
  for (const PointerToolHandlers& t : PointerTools())
    if (t.release && t.release(s, ports, {x, y})) return;
}

void PointerDoubleClick(Session& s, const Ports& ports, int x, int y) {
  ArmCentreSetting(s);
  PointerPress(s, ports, x, y);
}

}  // namespace kartix
