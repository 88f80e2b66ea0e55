/*
 * Turns a redraw's measurements into the texts of the map-constants rows: scale and aspect as
 * fixed decimals, the centre in degrees and minutes, the four distances in km. The pixel rows and
 * the width text are renewed only when the readouts carry an extent; otherwise they keep their
 * earlier texts.
 */
#include "session/readout_texts.h"

#include <cstdio>

#include "engine/geodesy.h"

namespace kartix {

namespace {

// Goes through double because %f takes one; for example, a picture_scale of 1.5 with "%.2f" gives
// "1.50", and a result longer than 63 bytes would be cut short.
std::string Format(const char* format, long double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, static_cast<double>(v));
  return buf;
}

}  // namespace

void ShowReadouts(Session& s, const MapReadouts& r) {
  MapConstants& rows = s.constants;
  rows.Set(Constant::kMapSize, Format("%.2f", r.picture_scale));
  rows.Set(Constant::kAspect, Format("%.4f", r.latitude_factor));
  rows.Set(Constant::kCentreLongitude, DegreesMinutes(r.centre_longitude));
  rows.Set(Constant::kCentreLatitude, DegreesMinutes(r.centre_latitude));
  rows.Set(Constant::kTopDistance, Format("%.2f km", r.top_km));
  rows.Set(Constant::kMiddleDistance, Format("%.2f km", r.middle_km));
  rows.Set(Constant::kBottomDistance, Format("%.2f km", r.bottom_km));
  rows.Set(Constant::kSideDistance, Format("%.2f km", r.side_km));
  // Read back from the row rather than formatted again, so the side length beside the map always
  // matches the middle-distance row.
  s.side_length_text = rows.Text(Constant::kMiddleDistance);
  if (!r.extent) return;
  const MapExtent& e = *r.extent;
  rows.Set(Constant::kPixelWidth, std::to_string(e.pixel_width));
  rows.Set(Constant::kPixelHeight, std::to_string(e.pixel_height));
  rows.Set(Constant::kOriginX, std::to_string(e.origin.x));
  rows.Set(Constant::kOriginY, std::to_string(e.origin.y));
  rows.Set(Constant::kCentreX, std::to_string(e.centre.x));
  rows.Set(Constant::kCentreY, std::to_string(e.centre.y));
  rows.Set(Constant::kMapHeight, std::to_string(e.map_height));
  rows.Set(Constant::kMapWidth, std::to_string(e.map_width));
  s.width_text = std::to_string(s.doc.view.width);
}

}  // namespace kartix
