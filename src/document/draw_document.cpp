#include "document/draw_document.h"

#include "render/render_map.h"

namespace kartix {

RenderInput RenderInputOf(const MapDocument& d, bool first_redraw) {
  return RenderInput{d.store, d.view, d.size, d.options, {d.scale_bar.x, d.scale_bar.y}, first_redraw, d.overlays};
}

void PrepareMunicipalMap(MapDocument& d) {
  MunicipalOverlay& m = d.overlays.municipal;
  if (!m.Needed() || m.map || !m.map_error.empty()) return;
  auto map = std::make_shared<MunicipalMap>();
  m.map_error = LoadMunicipalMap(d.store.folder, *map);
  if (m.map_error.empty()) m.map = std::move(map);
}

RenderResult DrawDocument(MapDocument& d, MapCanvas& canvas, RenderMemory& memory, bool first_redraw) {
  PrepareMunicipalMap(d);
  const RenderResult result = RenderMap(RenderInputOf(d, first_redraw), canvas, memory);
  d.view.latitude_factor = result.latitude_factor;
  d.view.km_per_degree = result.km_per_degree;
  return result;
}

}  // namespace kartix
