/*
 * Draws a document once: the municipal map is read first when a layer needs it, the renderer then
 * draws from a RenderInput made of the document's fields, and the refined latitude factor and km
 * per degree go back into the view so the next redraw starts from them.
 */
#include "document/draw_document.h"

#include "render/render_map.h"

namespace kartix {

RenderInput RenderInputOf(const MapDocument& d, bool first_redraw) {
  return RenderInput{d.store, d.view, d.size, d.options, {d.scale_bar.x, d.scale_bar.y}, first_redraw, d.overlays};
}

const MunicipalMap* MunicipalMapOf(MapDocument& d) {
  MunicipalOverlay& m = d.overlays.municipal;
  // A null map with an empty map_error means the read was never tried; a failed read leaves its
  // message set, so later calls return null without reading again.
  if (!m.map && m.map_error.empty()) {
    auto map = std::make_shared<MunicipalMap>();
    m.map_error = LoadMunicipalMap(d.store.folder, *map);
    if (m.map_error.empty()) m.map = std::move(map);
  }
  return m.map.get();
}

void PrepareMunicipalMap(MapDocument& d) {
  const bool data_map = d.overlays.data_map.shown && d.overlays.data_map.municipal;
  if (d.overlays.municipal.Needed() || data_map) MunicipalMapOf(d);
}

RenderResult DrawDocument(MapDocument& d, MapCanvas& canvas, RenderMemory& memory, bool first_redraw) {
  PrepareMunicipalMap(d);
  const RenderResult result = RenderMap(RenderInputOf(d, first_redraw), canvas, memory);
  d.view.latitude_factor = result.latitude_factor;
  d.view.km_per_degree = result.km_per_degree;
  return result;
}

}  // namespace kartix
