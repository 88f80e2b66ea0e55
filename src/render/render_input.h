// What one redraw reads, and what it hands back. The renderer knows nothing
// of windows, modes or readout texts: it draws this input into the canvas.
#pragma once

#include <optional>
#include <string>

#include "engine/map_store.h"
#include "engine/pixel_point.h"
#include "engine/view_window.h"
#include "render/display_options.h"
#include "render/label_layer.h"
#include "render/map_readouts.h"
#include "render/overlays.h"

namespace kartix {

struct RenderInput {
  const MapStore& store;
  ViewWindow view;    // the latitude factor as it stands before this redraw
  PictureSize frame;  // the picture at the top left of the raster
  DisplayOptions options;
  PixelPoint scale_bar;  // the bar's left end and baseline, drawn with 尺度
  // Only the run's first redraw draws the dotted second pass when no
  // prefecture is highlighted; it never draws highlights.
  bool first_redraw = false;
  const Overlays& overlays;
};

struct RenderResult {
  // The latitude factor refined for the view's centre, and the km per degree
  // of longitude there: the view keeps both.
  float latitude_factor = 1.0f;
  float km_per_degree = 0.0f;
  MapReadouts readouts;
  std::optional<int> scale_bar_length;  // when the bar was drawn
  // The first label that could not be drawn; the others were.
  std::optional<LabelFault> label_fault;
  // The distance circles: hidden (距離円表示 off), or how many sets were drawn.
  bool circles_hidden = false;
  int circle_sets_drawn = 0;
  // Why the data map could not be coloured ("" when it was, or is off).
  std::string data_map_fault;
};

}  // namespace kartix
