#include "session/redraw.h"

#include <optional>

#include "document/draw_document.h"
#include "engine/geodesy.h"
#include "session/readout_texts.h"

namespace kartix {

namespace {

// Every fifth redraw the thumbnail shows the whole picture shrunk to fit.
void RenewThumbnail(Session& s) {
  if (++s.redraws.redraw_count % 5 != 0) return;
  const int n = (kBaseSide / s.doc.size.reduction) * s.doc.size.size_factor;
  CopyRect(s.thumbnail, {0, 0, kThumbnailSide, kThumbnailSide}, s.canvas.Pixels(), {0, 0, n, n});
  s.thumbnail_ready = true;
}

// What the session shows of a redraw's result.
void TakeResult(Session& s, const RenderResult& result) {
  // The marks drawn between redraws went with the background.
  s.navigation.crosshair_shown = false;
  s.pointer.band_shown = false;
  ShowReadouts(s, result.readouts);
  if (result.scale_bar_length) {
    s.scale_bar_length = *result.scale_bar_length;
    s.constants.Set(Constant::kScaleBarLength, std::to_string(s.scale_bar_length));
  }
  // A bad label is told once, not at every redraw while it stays bad.
  if (result.label_fault) {
    if (result.label_fault != s.label_fault_told) s.label_fault = s.label_fault_told = result.label_fault;
  } else if (s.doc.overlays.labels.shown) {
    s.label_fault_told.reset();
  }
  if (result.circles_hidden) s.circle_window.status = kCircleStatusHidden;
  if (result.circle_sets_drawn > 0)
    s.circle_window.status = s.circle_window.add_mode ? kCircleStatusAdded : kCircleStatusDrawn;
  // A data map that cannot be classed leaves the prefectures as they are;
  // its window says why for as long as that lasts.
  s.data_map_window.fault = result.data_map_fault;
  RenewThumbnail(s);
}

RenderResult Draw(Session& s) {
  s.redraws.drawn_from_factor = s.doc.view.latitude_factor;
  const RenderResult result = DrawDocument(s.doc, s.canvas, s.redraws.memory, !s.redraws.first_redraw_done);
  s.redraws.first_redraw_done = true;
  TakeResult(s, result);
  return result;
}

}  // namespace

void RedrawMap(Session& s) { Draw(s); }

void RedrawTiles(Session& s, int tiles, const std::function<void(int)>& next_tile) {
  ViewWindow& view = s.doc.view;
  const float factor = view.latitude_factor, km_per_degree = view.km_per_degree;
  std::optional<RenderResult> drawn;
  for (int k = 0; k < tiles; ++k) {
    next_tile(k);
    view.latitude_factor = factor;
    view.km_per_degree = km_per_degree;
    if (drawn) {
      // As Draw leaves the view and the session after the same redraw.
      s.redraws.drawn_from_factor = factor;
      view.latitude_factor = drawn->latitude_factor;
      view.km_per_degree = drawn->km_per_degree;
      TakeResult(s, *drawn);
      continue;
    }
    const bool first_of_run = !s.redraws.first_redraw_done;
    RenderResult result = Draw(s);
    if (!first_of_run) drawn = std::move(result);
  }
}

void RefineAsRedrawWould(Session& s) {
  s.redraws.drawn_from_factor = s.doc.view.latitude_factor;
  RefineLatitudeFactor(s.doc.view);
  s.redraws.first_redraw_done = true;
}

}  // namespace kartix
