// Redraws the map of the session and shows what the redraw measured: every
// action that changes the view, an option or an overlay ends here.
#pragma once

#include <optional>

#include "render/render_input.h"
#include "session/session.h"

namespace kartix {

// Draws the session's document and shows what the redraw measured.
void RedrawMap(Session& session);

// The redraws of a saved or copied picture's tiles, one per tile, between
// which only the scroll position moves and the latitude factor is set back
// to where the first tile started. Such redraws draw the same picture, so
// once one has drawn it (and the run's first redraw, which draws no
// highlights, is behind), the later tiles only tell the session what their
// redraw would have told it: a heavy painting or many distance circles are
// drawn once, not once per tile.
class TileRedraws {
 public:
  void Next(Session& session);

 private:
  // The tiles' picture once drawn: the factor its redraw started from, and
  // what it told the session.
  float from_factor_ = 0, from_km_per_degree_ = 0;
  std::optional<RenderResult> drawn_;
};

// What a redraw leaves in the document, without drawing: the latitude
// factor refined once more for the view's centre. For redraws whose
// pictures nobody sees and whose measures nobody reads.
void RefineAsRedrawWould(Session& session);

}  // namespace kartix
