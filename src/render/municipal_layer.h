// The municipal layers: the boundary lines drawn after the land and before
// the prefecture boundaries, and the chosen municipalities over the map.
#pragma once

#include <span>
#include <string>

#include "engine/map_store.h"
#include "engine/view_window.h"
#include "render/display_options.h"
#include "render/highlight_layer.h"
#include "render/map_painter.h"
#include "render/municipal_overlay.h"
#include "render/prefecture_highlight.h"

namespace kartix {

// The boundaries between municipalities in their colour and pen: those
// between wards of one city fainter, or left out, as the user chose.
void DrawMunicipalBorders(MapPainter& painter, const MunicipalMap& map, const MunicipalOverlay& overlay,
                          const DisplayOptions& options);

// The chosen municipalities, each its rings filled in the highlight colour
// and outlined in the highlight border colour.
void DrawMunicipalHighlights(MapPainter& painter, const MunicipalMap& map, const MunicipalOverlay& overlay,
                             const PrefectureHighlight& colours);

// A data map of municipalities: each entry in its fill (kNoColour: left as
// it is), outlined in `border`.
void DrawMunicipalFills(MapPainter& painter, const MunicipalMap& map, std::span<const AreaFill> fills, Colour border);

// The name of the one chosen municipality, or of the one city chosen whole
// where wards are merged; "" when the choice is not one area.
std::string ChosenMunicipalName(const MunicipalMap& map, const MunicipalOverlay& overlay);

}  // namespace kartix
