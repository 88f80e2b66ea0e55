#include "navigation/scale_bar_drag.h"

#include "session/redraw.h"

namespace kartix {

namespace {

constexpr Colour kDragBoxCyan = 0x00FFFF00;
constexpr int kHitHeight = 25;  // pixels above the baseline, whatever the picture's size

bool OnScaleBar(const Session& s, PixelPoint p) {
  const ScaleBarPlace& bar = s.doc.scale_bar;
  return bar.x < p.x && p.x < bar.x + s.scale_bar_length && bar.y - kHitHeight < p.y && p.y < bar.y;
}

// The box that follows the pointer: an outline only, in exclusive-or, so
// drawing it again at the same place erases it.
void DrawDragBox(Session& s) {
  MapCanvas& c = s.canvas;
  const BrushStyle brush = c.BrushStyleNow();
  c.SetBrushStyle(BrushStyle::kClear);
  c.SetPenStyle(PenStyle::kSolid);
  const ScaleBarPlace& bar = s.doc.scale_bar;
  c.Rectangle(
      {bar.x, TruncToInt(bar.y - 20 * static_cast<long double>(s.doc.size.scale)), bar.x + s.scale_bar_length, bar.y});
  c.SetBrushStyle(brush);
}

// Erases the box where it is and takes the scale bar to the pointer.
void MoveBarTo(Session& s, PixelPoint p) {
  DrawDragBox(s);
  s.doc.scale_bar.x = p.x;
  s.doc.scale_bar.y = p.y;
}

void ShowBarPosition(Session& s) {
  s.constants.Set(Constant::kScaleBarX, std::to_string(s.doc.scale_bar.x));
  s.constants.Set(Constant::kScaleBarY, std::to_string(s.doc.scale_bar.y));
}

}  // namespace

PressResult PressScaleBar(Session& s, const Ports&, PixelPoint p) {
  if (!OnScaleBar(s, p)) return PressResult::kPass;
  s.doc.scale_bar.x = p.x;
  s.doc.scale_bar.y = p.y;
  ShowBarPosition(s);
  s.canvas.SetPenMode(PenMode::kXor);
  s.canvas.SetPenColour(kDragBoxCyan);
  DrawDragBox(s);
  s.pointer.scale_bar_drag = true;
  return PressResult::kPass;
}

bool MoveScaleBarDrag(Session& s, const Ports&, PixelPoint p) {
  if (!s.pointer.scale_bar_drag) return false;
  MoveBarTo(s, p);
  DrawDragBox(s);
  return true;
}

bool ReleaseScaleBarDrag(Session& s, const Ports&, PixelPoint p) {
  if (!s.pointer.scale_bar_drag) return false;
  MoveBarTo(s, p);
  ShowBarPosition(s);
  s.canvas.SetPenMode(PenMode::kCopy);
  RedrawMap(s);
  s.pointer.scale_bar_drag = s.pointer.distance_drag = false;
  return true;
}

}  // namespace kartix
