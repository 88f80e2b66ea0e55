// Showing and hiding the labels on the map.
#pragma once

#include "session/session.h"

namespace kartix {

// 表示: the labels drawn from now on, the map redrawn.
void ShowLabels(Session& session);
// 非表示: the labels no longer drawn, the map redrawn.
void HideLabels(Session& session);

}  // namespace kartix
