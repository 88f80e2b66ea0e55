// What the user lays over the map: each overlay is one field here and one
// layer of the redraw.
#pragma once

#include "render/prefecture_highlight.h"

namespace kartix {

struct Overlays {
  PrefectureHighlight highlights;
};

}  // namespace kartix
