// Redraws the map of the session and shows what the redraw measured: every
// action that changes the view, an option or an overlay ends here.
#pragma once

#include <functional>

#include "session/session.h"

namespace kartix {

// Draws the session's document and shows what the redraw measured.
void RedrawMap(Session& session);

// The redraws of a saved or copied picture's tiles. Before each,
// next_tile(k) (k counted from 0) shows the tile's progress and scrolls the
// view to it, and changes nothing else; every tile's redraw starts from the
// latitude factor the first started from. So they draw the same picture:
// once one has drawn it (and the run's first redraw, which draws no
// highlights, is behind), the later tiles only tell the session what their
// redraw would have told it. A heavy painting or many distance circles are
// drawn once, not once per tile.
void RedrawTiles(Session& session, int tiles, const std::function<void(int)>& next_tile);

// What a redraw leaves in the document, without drawing: the latitude
// factor refined once more for the view's centre. For redraws whose
// pictures nobody sees and whose measures nobody reads.
void RefineAsRedrawWould(Session& session);

}  // namespace kartix
