#include "session/redraw.h"

#include "render/render_map.h"
#include "session/readout_texts.h"

namespace kartix {

namespace {

// Every fifth redraw the thumbnail shows the whole picture shrunk to fit.
void RenewThumbnail(Session& s) {
  if (++s.redraws.redraw_count % 5 != 0) return;
  const int n = (kBaseSide / s.size.reduction) * s.size.size_factor;
  CopyRect(s.thumbnail, {0, 0, kThumbnailSide, kThumbnailSide}, s.canvas.Pixels(), {0, 0, n, n});
  s.thumbnail_ready = true;
}

}  // namespace

RenderInput RenderInputOf(const Session& s) {
  return RenderInput{s.store,
                     s.view,
                     s.size,
                     s.options,
                     {s.scale_bar.x, s.scale_bar.y},
                     !s.redraws.first_redraw_done,
                     s.overlays};
}

void RedrawMap(Session& s) {
  const RenderResult result = RenderMap(RenderInputOf(s), s.canvas, s.redraws.points);
  s.redraws.first_redraw_done = true;
  // The marks drawn between redraws went with the background.
  s.navigation.crosshair_shown = false;
  s.pointer.band_shown = false;
  s.view.latitude_factor = result.latitude_factor;
  s.view.km_per_degree = result.km_per_degree;
  ShowReadouts(s, result.readouts);
  if (result.scale_bar_length) {
    s.scale_bar.length = *result.scale_bar_length;
    s.constants.Set(Constant::kScaleBarLength, std::to_string(s.scale_bar.length));
  }
  // A bad label is told once, not at every redraw while it stays bad.
  if (result.label_fault) {
    if (result.label_fault != s.label_fault_told) s.label_fault = s.label_fault_told = result.label_fault;
  } else if (s.overlays.labels.shown) {
    s.label_fault_told.reset();
  }
  if (result.circles_hidden) s.circle_window.status = kCircleStatusHidden;
  if (result.circle_sets_drawn > 0)
    s.circle_window.status = s.circle_window.add_mode ? kCircleStatusAdded : kCircleStatusDrawn;
  RenewThumbnail(s);
}

}  // namespace kartix
