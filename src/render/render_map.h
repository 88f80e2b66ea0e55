// Draws the whole map picture from scratch, always in the same order. It runs
// on every action that changes the view, an option or an overlay, and once
// (twice when the first is the run's first redraw) when a picture is copied
// or saved.
#pragma once

#include "engine/map_canvas.h"
#include "render/map_painter.h"
#include "render/render_input.h"
#include "render/render_memory.h"

namespace kartix {

RenderResult RenderMap(const RenderInput& input, MapCanvas& canvas, RenderMemory& memory);

}  // namespace kartix
