// Drawing a document: one redraw of its picture into a canvas.
#pragma once

#include "document/map_document.h"
#include "engine/map_canvas.h"
#include "render/render_input.h"
#include "render/render_memory.h"

namespace kartix {

// What the renderer reads of the document. The run's first redraw draws
// no highlights (see RenderInput).
RenderInput RenderInputOf(const MapDocument& document, bool first_redraw);

// Reads the municipal map from the map data's folder when the document's
// municipal layer needs it and has not got it; a failure is kept in the
// overlay (map_error) and not tried again for this document.
void PrepareMunicipalMap(MapDocument& document);

// The municipal map, read now if it was not tried before; none when it
// cannot be read (why: the overlay's map_error).
const MunicipalMap* MunicipalMapOf(MapDocument& document);

// One redraw: the latitude factor refined from the one the document holds,
// which then holds the refined one, as the picture on the screen does.
RenderResult DrawDocument(MapDocument& document, MapCanvas& canvas, RenderMemory& memory, bool first_redraw = false);

}  // namespace kartix
