/*
 * Builds a PixelMapping from the view and picture size and reads off the map points at the
 * picture's corners, edges and centre. MeasureView turns these into degrees and great-circle
 * kilometres. MeasureExtent keeps them as raw map units.
 */
#include "render/map_readouts.h"

#include "engine/geodesy.h"

namespace kartix {

namespace {

// Great-circle km between two pixels, both taken at the latitude of the first.
float RowDistance(const PixelMapping& m, PixelPoint a, PixelPoint b) {
  const MapPoint p = m.ToMap(a.x, a.y), q = m.ToMap(b.x, b.y);
  // Both ends are given the first point's latitude, so the distance runs along one parallel even
  // where the mapping gives the two pixels different latitudes.
  const float lat = LatitudeOf(p.y);
  return static_cast<float>(GreatCircleDistance(lat, LongitudeOffsetOf(p.x), lat, LongitudeOffsetOf(q.x)));
}

}  // namespace

MapReadouts MeasureView(const ViewWindow& view, const PictureSize& size) {
  MapReadouts r;
  r.picture_scale = size.scale;
  r.latitude_factor = view.latitude_factor;
  const PixelMapping m(view, size);
  const int w = size.width, h = size.height;
  const MapPoint centre = m.ToMap(w / 2, h / 2);
  r.centre_longitude = LongitudeOf(centre.x);
  r.centre_latitude = LatitudeOf(centre.y);
  // Pixel coordinates w and h lie one past the last pixel, so each row spans the picture's full
  // width.
  r.top_km = RowDistance(m, {0, 0}, {w, 0});
  r.middle_km = RowDistance(m, {0, h / 2}, {w, h / 2});
  r.bottom_km = RowDistance(m, {0, h}, {w, h});
  // The side distance runs down the left edge, from pixel (0, 0) to pixel (0, h).
  const MapPoint top = m.ToMap(0, 0), bottom = m.ToMap(0, h);
  r.side_km = static_cast<float>(GreatCircleDistance(LatitudeOf(top.y), LongitudeOffsetOf(top.x), LatitudeOf(bottom.y),
                                                     LongitudeOffsetOf(bottom.x)));
  return r;
}

MapExtent MeasureExtent(const ViewWindow& view, const PictureSize& size) {
  const PixelMapping m(view, size);
  const int w = size.width, h = size.height;
  MapExtent e;
  e.pixel_width = w;
  e.pixel_height = h;
  e.origin = m.ToMap(0, h);
  e.centre = m.ToMap(w / 2, h / 2);
  const MapPoint top_left = m.ToMap(0, 0), top_right = m.ToMap(w, 0);
  // The difference is taken in long long so that subtracting two int coordinates cannot overflow.
  // The width is read along the top row.
  e.map_height = static_cast<long long>(top_left.y) - e.origin.y;
  e.map_width = static_cast<long long>(top_right.x) - top_left.x;
  return e;
}

}  // namespace kartix
