// Everything the map window shows, in one place: the data, the view, the
// picture and the options, and the texts the windows display.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display_options.h"
#include "engine/main_controls.h"
#include "engine/map_canvas.h"
#include "engine/map_constants.h"
#include "engine/map_store.h"
#include "engine/text_face.h"
#include "engine/view_window.h"
#include "navigation/navigation_state.h"
#include "navigation/scale_bar.h"

namespace kartix {

// The thumbnail: the whole picture shrunk to 70 x 70, renewed every fifth redraw.
inline constexpr int kThumbnailSide = 70;

struct RendererState {
  bool first_redraw_done = false;
  int redraw_count = 0;
  std::vector<PixelPoint> scratch;  // converted points of one polygon
};

struct MapState {
  std::unique_ptr<TextFace> face;
  MapStore store;
  ViewWindow view;
  PictureSize size;
  MapCanvas canvas;
  DisplayOptions options;
  MainControls controls;
  RendererState renderer;
  ScaleBar scale_bar;
  NavigationState navigation;
  PointerState pointer;
  MapConstants constants;
  std::string side_length_text;  // 辺長: the map's width in km along its centre
  std::string width_text;        // the view width in map units
  Raster thumbnail{kThumbnailSide, kThumbnailSide};
  bool thumbnail_ready = false;  // false until the fifth redraw
};

// The state of a new run: every default, the standard range, its latitude
// factor, and a water-coloured raster of 600 x M pixels square. The face
// must be open; the store is loaded separately.
void PrepareMapState(MapState& state, int max_magnification, std::unique_ptr<TextFace> face);

}  // namespace kartix
