// Redraws the map of the session and shows what the redraw measured: every
// action that changes the view, an option or an overlay ends here.
#pragma once

#include "session/session.h"

namespace kartix {

// Draws the session's document and shows what the redraw measured.
void RedrawMap(Session& session);

// What a redraw leaves in the document, without drawing: the latitude
// factor refined once more for the view's centre. For redraws whose
// pictures nobody sees and whose measures nobody reads.
void RefineAsRedrawWould(Session& session);

}  // namespace kartix
