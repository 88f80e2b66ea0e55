// The layer of the prefecture highlights.
#pragma once

#include <span>
#include <string_view>

#include "engine/map_store.h"
#include "engine/view_window.h"
#include "render/display_options.h"
#include "render/map_painter.h"
#include "render/prefecture_highlight.h"

namespace kartix {

// Draws the selection over the map with the pen style the layer before left
// (dotted after dotted borders; solid once small islands are drawn).
void DrawPrefectureHighlights(MapPainter& painter, const MapStore& store, const PrefectureHighlight& highlight,
                              const DisplayOptions& options);

// A prefecture's colour in a layer that colours each its own (kNoColour:
// left as it is), hatched in the border colour or not.
struct AreaFill {
  Colour colour = kNoColour;
  bool hatched = false;
};

// Each prefecture in its colour, outlined in `border`, with the pen style
// the layer before left.
void DrawPrefectureFills(MapPainter& painter, const MapStore& store, std::span<const AreaFill> fills, Colour border,
                         const DisplayOptions& options);

// The name of a lone chosen prefecture at the lower left, on a box of the
// colour found where it stands. Drawn after the paint, so that a painted
// region around it takes the colour under its letters' edges too.
void DrawPrefectureName(MapCanvas& canvas, const PrefectureHighlight& highlight, const PictureSize& frame);

// A chosen area's name at the lower left, as DrawPrefectureName writes it.
void DrawAreaName(MapCanvas& canvas, std::string_view name, const PictureSize& frame);

}  // namespace kartix
