// The municipal layer: the boundaries of the municipalities (市区町村界)
// and the municipalities the user chose, highlighted or alone on the water.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "municipal/municipal_map.h"

namespace kartix {

// How the boundaries between the wards of one designated city are drawn.
enum class WardBorders { kShown, kFaint, kHidden };

struct MunicipalOverlay {
  bool borders = false;  // 市区町村界
  // A lighter grey than the prefecture boundaries' default, so that the two
  // ranks of line tell apart where both are drawn.
  Colour border = 0x00A0A0A0;
  bool dotted = false;
  WardBorders wards = WardBorders::kShown;
  // 市でまとめる: a designated city is one municipality; its wards are
  // chosen together and the lines between them are not drawn.
  bool merge_wards = false;
  // The chosen municipalities by EntryCode, ascending; drawn in the
  // prefecture highlights' colours.
  std::vector<int> selection;
  bool area_only = false;  // 県域のみ: the chosen municipalities alone on the water

  // The map the layer draws from, read when first needed; none while no
  // map has needed it or when it could not be read.
  std::shared_ptr<const MunicipalMap> map;
  std::string map_error;  // why it could not be read

  bool Needed() const { return borders || !selection.empty(); }
};

}  // namespace kartix
