#include "document/draw_document.h"

#include "render/render_map.h"

namespace kartix {

RenderInput RenderInputOf(const MapDocument& d, bool first_redraw) {
  return RenderInput{d.store, d.view, d.size, d.options, {d.scale_bar.x, d.scale_bar.y}, first_redraw, d.overlays};
}

RenderResult DrawDocument(MapDocument& d, MapCanvas& canvas, RenderMemory& memory, bool first_redraw) {
  const RenderResult result = RenderMap(RenderInputOf(d, first_redraw), canvas, memory);
  d.view.latitude_factor = result.latitude_factor;
  d.view.km_per_degree = result.km_per_degree;
  return result;
}

}  // namespace kartix
