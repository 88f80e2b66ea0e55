// The labels laid over the map.
#pragma once

namespace kartix {

struct LabelOverlay {
  bool shown = false;  // drawn only while shown; painting hides them
};

}  // namespace kartix
