#include "navigation/view_navigation.h"

#include <algorithm>

#include "engine/display_controls.h"
#include "engine/geodesy.h"
#include "engine/redraw_map.h"
#include "output/map_size.h"

namespace kartix {

void MoveView(MapState& state, Move move) {
  ViewWindow& v = state.view;
  const int step = state.navigation.move_step;
  // Only the limit in the direction of the move applies.
  switch (move) {
    case Move::kEast: v.west = std::min(v.west + step, kMaxWest); break;
    case Move::kWest: v.west = std::max(v.west - step, kMinEdge); break;
    case Move::kNorth: v.south = std::min(v.south + step, kMaxSouth); break;
    case Move::kSouth: v.south = std::max(v.south - step, kMinEdge); break;
  }
  RedrawMap(state);
}

std::string ZoomView(MapState& state, bool zoom_in) {
  ViewWindow& v = state.view;
  const long double factor = v.latitude_factor;
  const std::int32_t centre_x = v.west + v.width / 2;
  const std::int32_t centre_y = TruncToInt(v.south + (v.height / 2) / factor);
  const int step = state.navigation.zoom_step;
  v.width = zoom_in ? std::max(v.width - step, kMinWidth) : std::min(v.width + step, kMaxWidth);
  v.height = v.width;
  v.west = centre_x - v.width / 2;
  v.south = TruncToInt(centre_y - (v.height / 2) / factor);
  state.width_text = std::to_string(v.width);
  std::string message;
  if (v.width == kMinWidth) message = "これ以上拡大できません";
  if (v.width == kMaxWidth) message = "これ以上縮小できません";
  RedrawMap(state);
  return message;
}

std::string SpinnerClick(MapState& state, int spinner, int direction) {
  NavigationState& n = state.navigation;
  Spinner& s = spinner == 1 ? n.east_west : spinner == 2 ? n.north_south : n.zoom;
  if (!s.Click(direction)) return {};
  switch (spinner) {
    case 1: MoveView(state, direction < 0 ? Move::kEast : Move::kWest); return {};
    case 2: MoveView(state, direction > 0 ? Move::kSouth : Move::kNorth); return {};
    default: return ZoomView(state, direction > 0);
  }
}

std::string WheelTurn(MapState& state, bool shift, bool ctrl, int delta) {
  const bool forward = delta > 0;
  if (shift) {
    MoveView(state, forward ? Move::kSouth : Move::kNorth);
    return {};
  }
  if (ctrl) {
    MoveView(state, forward ? Move::kEast : Move::kWest);
    return {};
  }
  return ZoomView(state, !forward);
}

namespace {

// A preset range, its width shown, and the map drawn.
void ShowPreset(MapState& state, Range range, bool whole_area_next) {
  SetRange(state.view, range);
  state.width_text = std::to_string(state.view.width);
  RedrawMap(state);
  state.navigation.whole_area_next = whole_area_next;
}

}  // namespace

void SetStandardRange(MapState& state) { ShowPreset(state, kStandardRange, true); }

void ToggleWholeArea(MapState& state, Progress& progress) {
  if (state.controls.size_item != 0) SetMapSize(state, 0, progress);
  if (state.options.four_islands_only) SetOption(state, Option::kFourIslandsOnly, false);
  if (state.navigation.whole_area_next)
    ShowPreset(state, kWholeArea, false);
  else
    SetStandardRange(state);
}

void ShowWholeArea(MapState& state, Progress& progress) {
  state.navigation.whole_area_next = true;
  ToggleWholeArea(state, progress);
}

void ArmCentreSetting(MapState& state) {
  state.navigation.centre_mode = true;
  state.navigation.crosshair_shown = false;
}

void SetCentreAt(MapState& state, int x, int y) {
  NavigationState& n = state.navigation;
  ViewWindow& v = state.view;
  n.last_pointer = {-100, -100};
  const MapPoint m = PixelMapping(v, state.size).ToMap(x, y);
  n.centre_mode = false;
  v.west = m.x - v.width / 2;
  v.latitude_factor = static_cast<float>(LatitudeFactor(static_cast<float>(m.y * (1.0L / 150000)), v.km_per_degree));
  v.south = TruncToInt(m.y - (v.height / 2) / static_cast<long double>(v.latitude_factor));
  RedrawMap(state);
}

void DrawCrosshairAt(MapState& state, int x, int y) {
  NavigationState& n = state.navigation;
  MapCanvas& c = state.canvas;
  c.SetPenMode(PenMode::kXor);
  c.SetPenColour(0x00FFFF00);
  c.SetPenStyle(PenStyle::kSolid);
  auto cross = [&](PixelPoint p) {
    c.MoveTo(p.x - 20, p.y);
    c.LineTo(p.x + 20, p.y);
    c.MoveTo(p.x, p.y - 20);
    c.LineTo(p.x, p.y + 20);
  };
  if (n.crosshair_shown) cross(n.last_pointer);  // erases the last one
  cross({x, y});
  n.crosshair_shown = true;
  n.last_pointer = {x, y};
}

}  // namespace kartix
