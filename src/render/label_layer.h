// The label layer: every label of the table in row order, at its map
// position, in the label colour on an opaque box.
#pragma once

#include <optional>
#include <string>

#include "engine/map_canvas.h"
#include "engine/view_window.h"
#include "render/label_overlay.h"
#include "text/printable.h"

namespace kartix {

// A label that cannot be drawn: the row and the cell text that is not an
// integer. Every other label is drawn.
struct LabelFault {
  int row;
  std::string cell;
  std::string Message() const { return "'" + Printable(cell) + "' は整数ではありません"; }
  friend bool operator==(const LabelFault&, const LabelFault&) = default;
};

// A label's box takes the colour of the pixel this far right of and below
// its place.
inline constexpr int kLabelBoxSample = 3;

std::optional<LabelFault> DrawLabels(MapCanvas& canvas, const PixelMapping& mapping, const LabelOverlay& labels,
                                     const PictureSize& frame);

// The point size of a label of base size s: s x factor, times the picture's
// scale unless fixed, formed in long double and truncated; never below 6.
int LabelPoints(int s, float factor, bool fixed, float picture_scale);

}  // namespace kartix
