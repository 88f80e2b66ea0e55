// Redraws the map of the session and shows what the redraw measured: every
// action that changes the view, an option or an overlay ends here.
#pragma once

#include "session/session.h"

namespace kartix {

void RedrawMap(Session& session);

// The input the renderer reads from the session.
RenderInput RenderInputOf(const Session& session);

}  // namespace kartix
