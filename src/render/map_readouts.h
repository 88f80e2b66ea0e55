// The values every redraw measures for the map-constants window and the side
// length beside the map, taken with the latitude factor just refined.
#pragma once

#include <optional>

#include "engine/map_store.h"
#include "engine/view_window.h"

namespace kartix {

// The integer rows: pixels and map units of the picture's corners and centre.
struct MapExtent {
  int pixel_width = 0, pixel_height = 0;
  MapPoint origin;                          // map point of pixel (0, H), the bottom left
  MapPoint centre;                          // of pixel (W/2, H/2)
  long long map_height = 0, map_width = 0;  // map units up and across the picture
};

struct MapReadouts {
  float picture_scale = 1.0f;
  float latitude_factor = 1.0f;
  float centre_longitude = 0, centre_latitude = 0;
  // Great-circle km across the top, the middle and the bottom of the
  // picture, each along one parallel, and down its left edge.
  float top_km = 0, middle_km = 0, bottom_km = 0, side_km = 0;
  std::optional<MapExtent> extent;  // not measured while only prefectures are drawn
};

// The rows "中央経度" to "縦辺距離" for a view whose factor is already refined.
MapReadouts MeasureView(const ViewWindow& view, const PictureSize& size);

// The rows "地図幅" to "座標幅".
MapExtent MeasureExtent(const ViewWindow& view, const PictureSize& size);

}  // namespace kartix
