// Prefecture highlights: the chosen prefectures filled in a colour of their
// own with an outline, or drawn alone on the water (県域のみ); a single
// chosen prefecture is named at the lower left of the map.
#pragma once

#include <vector>

#include "engine/colour.h"

namespace kartix {

struct PrefectureHighlight {
  std::vector<int> selection;  // prefecture indices, ascending
  Colour fill = 0x0000FFFF;    // yellow
  Colour border = kBlack;      // outlines, also of the repainted water areas
  bool area_only = false;      // the chosen prefectures alone, without the rest of the map
};

}  // namespace kartix
