// Range selection: 範囲指定 arms it, a press starts a square on the map, the
// drag snaps its side to whole kilometre steps, and the release makes it the
// next range; the range shown before goes onto the history that 戻す steps
// back through. With ｺﾋﾟｰ the square is also cut out onto the clipboard.
#pragma once

#include "navigation/pointer_dispatch.h"

namespace kartix {

void ArmRangeSelection(Session& session);     // 範囲指定
void CancelRangeSelection(Session& session);  // ｷｬﾝｾﾙ
void StepBackRange(Session& session);         // 戻す: the range before the last selection

// The pointer tool: press, move and release while armed or dragging.
PressResult PressRange(Session& session, const Ports& ports, PixelPoint p);
bool MoveRange(Session& session, const Ports& ports, PixelPoint p);
bool ReleaseRange(Session& session, const Ports& ports, PixelPoint p);

// The kilometre step a square snaps to, by the width r it measures in km.
int RangeStepKm(float r);

// The side a dragged square snaps to, and the km its width then measures:
// the smallest whole multiple of the step that is greater than r.
struct SnappedSide {
  int side;
  float km;
};
SnappedSide SnapSide(int side, float r);

// What the buttons show: 戻す while there is a range to go back to, ｷｬﾝｾﾙ
// and the yellow 範囲指定 while armed.
inline bool CanStepBack(const Session& s) { return !s.range.history.empty(); }

}  // namespace kartix
