/*
 * Builds the text of the map-constants rows from the view and picture size. A PixelMapping turns
 * chosen pixels (corners, centre, row ends) into map coordinates, and the geodesy helpers turn
 * those into degrees and minutes or great-circle distances. RefreshViewReadouts refines the view's
 * latitude factor before it builds its mapping. RedrawMap calls RefreshIntegerReadouts after it,
 * so the integer rows see the refined factor as well.
 */
#include "engine/readouts.h"

#include <cstdio>

#include "engine/geodesy.h"

namespace kartix {

namespace {

// The value is narrowed to double because %f expects one, and snprintf truncates text longer than
// the 64-byte buffer.
std::string Format(const char* format, long double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, static_cast<double>(v));
  return buf;
}

// Great-circle km between two pixels, both taken at the latitude of the first.
std::string RowDistance(const PixelMapping& m, PixelPoint a, PixelPoint b) {
  const MapPoint p = m.ToMap(a.x, a.y), q = m.ToMap(b.x, b.y);
  // Both ends share the first point's latitude, so only the difference in longitude across the row
  // counts.
  const float lat = LatitudeOf(p.y);
  const float km = static_cast<float>(
      GreatCircleDistance(lat, LongitudeOffsetOf(p.x), lat, LongitudeOffsetOf(q.x)));
  return Format("%.2f km", km);
}

}  // namespace

void RefreshViewReadouts(MapState& state) {
  MapConstants& rows = state.constants;
  rows.Set(Constant::kMapSize, Format("%.2f", state.size.scale));
  // This comes before the mapping below is built, so the aspect row and every point converted here
  // use the factor refined for the view's centre.
  RefineLatitudeFactor(state.view);

  const PixelMapping m(state.view, state.size);
  const int w = state.size.width, h = state.size.height;
  rows.Set(Constant::kAspect, Format("%.4f", state.view.latitude_factor));
  // w / 2 and h / 2 truncate: with w = 801 the centre column is 400.
  const MapPoint centre = m.ToMap(w / 2, h / 2);
  rows.Set(Constant::kCentreLongitude, DegreesMinutes(LongitudeOf(centre.x)));
  rows.Set(Constant::kCentreLatitude, DegreesMinutes(LatitudeOf(centre.y)));
  // w and h are one past the last pixel, so each row's distance spans the picture's full width.
  rows.Set(Constant::kTopDistance, RowDistance(m, {0, 0}, {w, 0}));
  rows.Set(Constant::kMiddleDistance, RowDistance(m, {0, h / 2}, {w, h / 2}));
  rows.Set(Constant::kBottomDistance, RowDistance(m, {0, h}, {w, h}));
  const MapPoint top = m.ToMap(0, 0), bottom = m.ToMap(0, h);
  const float side = static_cast<float>(GreatCircleDistance(LatitudeOf(top.y), LongitudeOffsetOf(top.x),
                                                            LatitudeOf(bottom.y), LongitudeOffsetOf(bottom.x)));
  rows.Set(Constant::kSideDistance, Format("%.2f km", side));
  // The side length on the main window is the middle row's distance.
  state.side_length_text = rows.Text(Constant::kMiddleDistance);
}

void RefreshIntegerReadouts(MapState& state) {
  MapConstants& rows = state.constants;
  const PixelMapping m(state.view, state.size);
  const int w = state.size.width, h = state.size.height;
  // The origin is the bottom-left corner, pixel (0, h).
  const MapPoint origin = m.ToMap(0, h), centre = m.ToMap(w / 2, h / 2);
  const MapPoint top_left = m.ToMap(0, 0), top_right = m.ToMap(w, 0);
  rows.Set(Constant::kPixelWidth, std::to_string(w));
  rows.Set(Constant::kPixelHeight, std::to_string(h));
  rows.Set(Constant::kOriginX, std::to_string(origin.x));
  rows.Set(Constant::kOriginY, std::to_string(origin.y));
  rows.Set(Constant::kCentreX, std::to_string(centre.x));
  rows.Set(Constant::kCentreY, std::to_string(centre.y));
  // The subtraction is done in long long, so a height spanning a wide range of coordinates does
  // not overflow int.
  rows.Set(Constant::kMapHeight, std::to_string(static_cast<long long>(top_left.y) - origin.y));
  rows.Set(Constant::kMapWidth, std::to_string(static_cast<long long>(top_right.x) - top_left.x));
  rows.Set(Constant::kAspect, Format("%.4f", state.view.latitude_factor));
  state.width_text = std::to_string(state.view.width);
}

}  // namespace kartix
