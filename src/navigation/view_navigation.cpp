/*
 * Changes the session's view window in response to buttons, spinners, the wheel and presses, and
 * redraws the map after each change. A move shifts one edge by the move step. A zoom changes the
 * width by the zoom step, keeps the height equal to it, and keeps the centre, dividing the
 * half-height by the latitude factor. The navigation state holds the preset toggle, the
 * centre-setting mode, and the last pointer position the crosshair is erased from.
 */
#include "navigation/view_navigation.h"

#include <algorithm>

#include "engine/geodesy.h"
#include "session/display_controls.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {

void MoveView(Session& session, Move move) {
  ViewWindow& v = session.doc.view;
  const int step = session.navigation.move_step;
  // Only the limit in the direction of the move applies.
  switch (move) {
    case Move::kEast:
      v.west = std::min(v.west + step, kMaxWest);
      break;
    case Move::kWest:
      v.west = std::max(v.west - step, kMinEdge);
      break;
    case Move::kNorth:
      v.south = std::min(v.south + step, kMaxSouth);
      break;
    case Move::kSouth:
      v.south = std::max(v.south - step, kMinEdge);
      break;
  }
  RedrawMap(session);
}

std::string ZoomView(Session& session, bool zoom_in) {
  ViewWindow& v = session.doc.view;
  const long double factor = v.latitude_factor;
  const std::int32_t centre_x = v.west + v.width / 2;
  // The centre's y is south plus half the height over the latitude factor; the inverse formula
  // below puts south back, so the centre holds up to truncation.
  const std::int32_t centre_y = TruncToInt(v.south + (v.height / 2) / factor);
  const int step = session.navigation.zoom_step;
  v.width = zoom_in ? std::max(v.width - step, kMinWidth) : std::min(v.width + step, kMaxWidth);
  v.height = v.width;
  v.west = centre_x - v.width / 2;
  v.south = TruncToInt(centre_y - (v.height / 2) / factor);
  session.width_text = std::to_string(v.width);
  std::string message;
  // Both tests run after the clamp, so a click at a limit that changes nothing still returns the
  // message.
  if (v.width == kMinWidth) message = "これ以上拡大できません";
  if (v.width == kMaxWidth) message = "これ以上縮小できません";
  RedrawMap(session);
  return message;
}

std::string SpinnerClick(Session& session, SpinnerControl spinner, int direction) {
  NavigationState& n = session.navigation;
  switch (spinner) {
    case SpinnerControl::kEastWest:
      // Click returns false at the spinner's end, and then nothing moves; a negative direction
      // moves the view east.
      if (n.east_west.Click(direction)) MoveView(session, direction < 0 ? Move::kEast : Move::kWest);
      return {};
    case SpinnerControl::kNorthSouth:
      if (n.north_south.Click(direction)) MoveView(session, direction > 0 ? Move::kSouth : Move::kNorth);
      return {};
    case SpinnerControl::kZoom:
      break;
  }
  // A positive direction zooms in.
  return n.zoom.Click(direction) ? ZoomView(session, direction > 0) : std::string();
}

std::string WheelTurn(Session& session, bool shift, bool ctrl, int delta) {
  const bool forward = delta > 0;
  // SHIFT is tested first, so it wins over CTRL; with neither, a forward turn zooms out.
  if (shift) {
    MoveView(session, forward ? Move::kSouth : Move::kNorth);
    return {};
  }
  if (ctrl) {
    MoveView(session, forward ? Move::kEast : Move::kWest);
    return {};
  }
  return ZoomView(session, !forward);
}

namespace {

// A preset range, its width shown, and the map drawn.
void ShowPreset(Session& session, Range range, bool whole_area_next) {
  SetRange(session.doc.view, range);
  session.width_text = std::to_string(session.doc.view.width);
  RedrawMap(session);
  // Set after the redraw; SetStandardRange passes true, so each toggle alternates between the two
  // presets.
  session.navigation.whole_area_next = whole_area_next;
}

}  // namespace

void SetStandardRange(Session& session) { ShowPreset(session, kStandardRange, true); }

void ToggleWholeArea(Session& session, Progress& progress) {
  // The map size and the four-islands option go back before the preset is chosen, each only when
  // it differs.
  if (session.controls.size_item != 0) SetMapSize(session, 0, progress);
  if (session.doc.options.four_islands_only) SetOption(session, Option::kFourIslandsOnly, false);
  if (session.navigation.whole_area_next)
    ShowPreset(session, kWholeArea, false);
  else
    SetStandardRange(session);
}

void ShowWholeArea(Session& session, Progress& progress) {
  // Forcing the flag makes the toggle show the whole area whatever was shown before.
  session.navigation.whole_area_next = true;
  ToggleWholeArea(session, progress);
}

void ArmCentreSetting(Session& session) {
  session.navigation.centre_mode = true;
  // Cleared so the first crosshair after arming erases nothing.
  session.navigation.crosshair_shown = false;
}

void SetCentreAt(Session& session, int x, int y) {
  NavigationState& n = session.navigation;
  ViewWindow& v = session.doc.view;
  n.last_pointer = {-100, -100};
  // Mapped with the view as it was, before any edge changes.
  const MapPoint m = PixelMapping(v, session.doc.size).ToMap(x, y);
  n.centre_mode = false;
  v.west = m.x - v.width / 2;
  // The factor is taken from the pressed point's latitude before south is derived, so that point
  // becomes the vertical centre.
  v.latitude_factor = static_cast<float>(LatitudeFactor(static_cast<float>(m.y * (1.0L / 150000)), v.km_per_degree));
  v.south = TruncToInt(m.y - (v.height / 2) / static_cast<long double>(v.latitude_factor));
  RedrawMap(session);
}

void DrawCrosshairAt(Session& session, int x, int y) {
  NavigationState& n = session.navigation;
  MapCanvas& c = session.canvas;
  c.SetPenMode(PenMode::kXor);
  c.SetPenColour(0x00FFFF00);
  c.SetPenStyle(PenStyle::kSolid);
  auto cross = [&](PixelPoint p) {
    c.MoveTo(p.x - 20, p.y);
    c.LineTo(p.x + 20, p.y);
    c.MoveTo(p.x, p.y - 20);
    c.LineTo(p.x, p.y + 20);
  };
  // In exclusive-or, drawing the 20-pixel cross again at the last position erases it.
  if (n.crosshair_shown) cross(n.last_pointer);  // erases the last one
  cross({x, y});
  n.crosshair_shown = true;
  n.last_pointer = {x, y};
}

}  // namespace kartix
