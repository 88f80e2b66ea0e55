/*
 * Resets a MapState to a new run's defaults, leaving the store untouched, then sets the standard
 * view range and its latitude factor.
 */
#include "engine/map_state.h"

#include "engine/geodesy.h"

namespace kartix {

void PrepareMapState(MapState& state, int max_magnification, std::unique_ptr<TextFace> face) {
  state.face = std::move(face);
  state.size = PictureSize{};
  state.size.max_magnification = max_magnification;
  const int side = 600 * max_magnification;
  // The canvas keeps the face's raw pointer, so the face is moved in first; the side is 600 per
  // magnification, e.g. 3 gives 1800 pixels square.
  state.canvas = MapCanvas(side, side, state.face.get());
  state.options = DisplayOptions{};
  state.controls = MainControls{};
  state.canvas.Pixels().Fill(state.options.water);
  state.view = ViewWindow{};
  SetRange(state.view, kStandardRange);
  state.renderer = RendererState{};
  state.scale_bar = ScaleBar{};
  state.navigation = NavigationState{};
  state.pointer = PointerState{};
  state.constants = MapConstants{};
  state.width_text = std::to_string(state.view.height);
  state.side_length_text.clear();
  state.thumbnail.Fill(state.options.water);
  state.thumbnail_ready = false;
  InitialLatitudeFactor(state.view);
}

}  // namespace kartix
