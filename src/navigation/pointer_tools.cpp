#include "navigation/pointer_tools.h"

#include <cstdio>

#include "engine/geodesy.h"
#include "engine/redraw_map.h"
#include "navigation/view_navigation.h"

namespace kartix {

namespace {

constexpr Colour kBandGreen = 0x00008000;
constexpr Colour kDragBoxCyan = 0x00FFFF00;

// The pointer's longitude and latitude, as the readout takes them.
float LongitudeAt(std::int32_t mx) { return static_cast<float>(mx / 100000.0L + 100); }
float LatitudeAt(std::int32_t my) { return static_cast<float>(my / 150000.0L); }

bool OnScaleBar(const ScaleBar& bar, int x, int y) {
  return bar.x < x && x < bar.x + bar.length && bar.y - 25 < y && y < bar.y;
}

// The box that follows the pointer while the scale bar is dragged: an
// outline only, so drawing it again at the same place erases it.
void DrawDragBox(MapState& s) {
  MapCanvas& c = s.canvas;
  const BrushStyle brush = c.BrushStyleNow();
  c.SetBrushStyle(BrushStyle::kClear);
  c.SetPenStyle(PenStyle::kSolid);
  const ScaleBar& bar = s.scale_bar;
  c.Rectangle({bar.x, TruncToInt(bar.y - 20 * static_cast<long double>(s.size.scale)), bar.x + bar.length, bar.y});
  c.SetBrushStyle(brush);
}

// Erases the box where it is and takes the scale bar to the pointer.
void MoveScaleBarTo(MapState& s, int x, int y) {
  DrawDragBox(s);
  s.scale_bar.x = x;
  s.scale_bar.y = y;
}

void ShowScaleBarPosition(MapState& s) {
  s.constants.Set(Constant::kScaleBarX, std::to_string(s.scale_bar.x));
  s.constants.Set(Constant::kScaleBarY, std::to_string(s.scale_bar.y));
}

void DrawBand(MapState& s, PixelPoint to) {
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
void Readout(MapState& s, int x, int y) {
  const MapPoint m = PixelMapping(s.view, s.size).ToMap(x, y);
  PointerState& p = s.pointer;
  p.map_x_text = std::to_string(m.x);
  p.map_y_text = std::to_string(m.y);
  p.longitude = LongitudeAt(m.x);
  p.latitude = LatitudeAt(m.y);
  p.longitude_text = PointerDegrees("経度", p.longitude, true);
  p.latitude_text = PointerDegrees("緯度", p.latitude, true);
}

void StartDistance(MapState& s, int x, int y) {
  PointerState& p = s.pointer;
  const MapPoint m = PixelMapping(s.view, s.size).ToMap(x, y);
  p.start_longitude = LongitudeAt(m.x);
  p.start_latitude = LatitudeAt(m.y);
  p.distance_start = {x, y};
  p.distance_drag = true;
  p.band_shown = false;
  s.navigation.last_pointer = {x, y};
  p.distance_text = "0 km";
  p.longitude_text = PointerDegrees("経度", p.start_longitude, false);
  p.latitude_text = PointerDegrees("緯度", p.start_latitude, false);
}

}  // namespace

std::string PointerDegrees(const char* caption, float value, bool padded) {
  const int d = static_cast<int>(value);
  const int m = static_cast<int>((static_cast<long double>(value) - d) * 60);
  char buf[64];
  std::snprintf(buf, sizeof buf, padded ? "%s %3d°%02d’" : "%s %d°%02d’", caption, d, m);
  return buf;
}

void PointerPress(MapState& s, int x, int y) {
  if (OnScaleBar(s.scale_bar, x, y)) {
    s.scale_bar.x = x;
    s.scale_bar.y = y;
    ShowScaleBarPosition(s);
    s.canvas.SetPenMode(PenMode::kXor);
    s.canvas.SetPenColour(kDragBoxCyan);
    DrawDragBox(s);
    s.pointer.scale_bar_drag = true;
  }
  // The modes of the tools that come later join here, in their order.
  if (s.navigation.centre_mode) {
    SetCentreAt(s, x, y);
    return;
  }
  StartDistance(s, x, y);
}

void PointerMove(MapState& s, int x, int y) {
  PointerState& p = s.pointer;
  if (p.scale_bar_drag) {
    MoveScaleBarTo(s, x, y);
    DrawDragBox(s);
    return;
  }
  if (s.navigation.centre_mode) {
    DrawCrosshairAt(s, x, y);
    return;
  }
  if (p.distance_drag) {
    if (p.band_shown) DrawBand(s, s.navigation.last_pointer);  // erases the last band
    DrawBand(s, {x, y});
    p.band_shown = true;
    Readout(s, x, y);
    p.distance_text = Km(DistanceFromStart(p));
    s.navigation.last_pointer = {x, y};
    return;
  }
  Readout(s, x, y);
  s.navigation.last_pointer = {x, y};
}

void PointerRelease(MapState& s, int x, int y) {
  PointerState& p = s.pointer;
  if (p.scale_bar_drag) {
    MoveScaleBarTo(s, x, y);
    ShowScaleBarPosition(s);
    s.canvas.SetPenMode(PenMode::kCopy);
    RedrawMap(s);
    p.scale_bar_drag = p.distance_drag = false;
    return;
  }
  if (p.distance_drag) {
    // The band is erased where it was drawn, so a release away from the
    // last move leaves no stray line on the map.
    if (p.band_shown) DrawBand(s, s.navigation.last_pointer);
    p.distance_drag = p.band_shown = false;
    const MapPoint m = PixelMapping(s.view, s.size).ToMap(x, y);
    p.longitude = LongitudeAt(m.x);
    p.latitude = LatitudeAt(m.y);
    p.distance_text = Km(DistanceFromStart(p));
    s.navigation.last_pointer = {-100, -100};
  }
}

void PointerDoubleClick(MapState& s) {
  ArmCentreSetting(s);
  PointerPress(s, s.navigation.last_pointer.x, s.navigation.last_pointer.y);
}

}  // namespace kartix
