/*
 * Both handlers reset the label window's status to the placing prompt, set whether the labels are
 * shown, then redraw the map.
 */
#include "session/label_display.h"

#include "session/redraw.h"

namespace kartix {

void ShowLabels(Session& s) {
  s.label_window.status = kLabelStatusPlace;
  s.doc.overlays.labels.shown = true;
  RedrawMap(s);
}

void HideLabels(Session& s) {
  s.label_window.status = kLabelStatusPlace;
  s.doc.overlays.labels.shown = false;
  RedrawMap(s);
}

}  // namespace kartix
