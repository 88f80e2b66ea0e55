/*
 * Handles the pointer tool that reads out where the pointer is and measures the distance between
 * two points. A press records the start and sets distance_drag. Each move redraws an XOR rubber
 * band from the start and updates the readout and the distance. The release erases the band and
 * works out the final distance from the release point. The band's last end is kept in
 * navigation.last_pointer between calls.
 */
#include "navigation/distance_tool.h"

#include <cstdio>

#include "engine/geodesy.h"

namespace kartix {

namespace {

constexpr Colour kBandGreen = 0x00008000;

// The pointer's longitude and latitude, as the readout takes them.
float LongitudeAt(std::int32_t mx) { return static_cast<float>(mx / 100000.0L + 100); }
// Example: my 5325000 gives 35.5, and for longitude, mx 3950000 gives 139.5; both are worked out
// in long double and then narrowed to float.
float LatitudeAt(std::int32_t my) { return static_cast<float>(my / 150000.0L); }

void DrawBand(Session& s, PixelPoint to) {
  // With the XOR pen, drawing the same line twice restores the pixels, which is how a band is
  // erased.
  s.canvas.SetPenMode(PenMode::kXor);
  s.canvas.SetPenColour(kBandGreen);
  s.canvas.SetPenStyle(PenStyle::kSolid);
  s.canvas.MoveTo(s.pointer.distance_start.x, s.pointer.distance_start.y);
  s.canvas.LineTo(to.x, to.y);
}

float DistanceFromStart(const PointerState& p) {
  return static_cast<float>(GreatCircleDistance(p.latitude, p.longitude, p.start_latitude, p.start_longitude));
}

std::string Km(float km) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f km", static_cast<double>(km));
  return buf;
}

// The readout of the pointer's place: map coordinates, longitude, latitude.
void Readout(Session& s, PixelPoint at) {
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(at.x, at.y);
  PointerState& p = s.pointer;
  p.map_x_text = std::to_string(m.x);
  p.map_y_text = std::to_string(m.y);
  p.longitude = LongitudeAt(m.x);
  p.latitude = LatitudeAt(m.y);
  p.longitude_text = PointerDegrees("経度", p.longitude, true);
  p.latitude_text = PointerDegrees("緯度", p.latitude, true);
}

}  // namespace

std::string PointerDegrees(const char* caption, float value, bool padded) {
  const int d = static_cast<int>(value);
  // Both parts truncate: 139.5 gives 139 and 30, shown as 139°30’.
  const int m = static_cast<int>((static_cast<long double>(value) - d) * 60);
  char buf[64];
  std::snprintf(buf, sizeof buf, padded ? "%s %3d°%02d’" : "%s %d°%02d’", caption, d, m);
  return buf;
}

PressResult StartDistance(Session& s, const Ports&, PixelPoint at) {
  PointerState& p = s.pointer;
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(at.x, at.y);
  p.start_longitude = LongitudeAt(m.x);
  p.start_latitude = LatitudeAt(m.y);
  p.distance_start = at;
  p.distance_drag = true;
  // No band is on screen yet, so the first move draws without erasing.
  p.band_shown = false;
  s.navigation.last_pointer = at;
  p.distance_text = "0 km";
  p.longitude_text = PointerDegrees("経度", p.start_longitude, false);
  p.latitude_text = PointerDegrees("緯度", p.start_latitude, false);
  return PressResult::kDone;
}

bool MoveDistance(Session& s, const Ports&, PixelPoint at) {
  PointerState& p = s.pointer;
  if (p.distance_drag) {
    // The erase must use the previous end, before last_pointer is updated at the end of this call.
    if (p.band_shown) DrawBand(s, s.navigation.last_pointer);  // erases the last band
    DrawBand(s, at);
    p.band_shown = true;
    Readout(s, at);
    p.distance_text = Km(DistanceFromStart(p));
  } else {
    Readout(s, at);
  }
  s.navigation.last_pointer = at;
  return true;
}

bool ReleaseDistance(Session& s, const Ports&, PixelPoint at) {
  PointerState& p = s.pointer;
  if (!p.distance_drag) return false;
  // The band is erased where it was drawn, so a release away from the last
  // move leaves no stray line on the map.
  if (p.band_shown) DrawBand(s, s.navigation.last_pointer);
  p.distance_drag = p.band_shown = false;
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(at.x, at.y);
  // The end is taken from the release point itself, not from the last move, before the distance is
  // worked out.
  p.longitude = LongitudeAt(m.x);
  p.latitude = LatitudeAt(m.y);
  p.distance_text = Km(DistanceFromStart(p));
  s.navigation.last_pointer = {-100, -100};
  return true;
}

}  // namespace kartix
