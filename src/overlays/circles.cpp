/*
 * Carries out the distance-circle window's commands on the session: the window's options live in
 * circle_window, and the placed centres live in doc.overlays.circles.sets. StartCentrePicking sets
 * picking and, unless adding, drops the present sets. PlaceCircleCentre then appends a set built
 * from the window's options and draws it. Option setters change the window and, through LastSet,
 * also the last set when not adding, redrawing only then. A radius that fails the check is refused
 * through the dialogs before the sets change.
 */
#include "overlays/circles.h"

#include <algorithm>

#include "render/circle_layer.h"
#include "session/redraw.h"
#include "text/full_width.h"
#include "text/integer_fields.h"

namespace kartix {

namespace {

// The radius of 半径/間隔, or the message of a refusal.
std::optional<int> IntervalKm(const Session& s, int item, UserDialogs& dialogs) {
  const CircleWindowState& w = s.circle_window;
  // Items other than the custom one read the fixed table; SetCircleInterval keeps the stored item
  // within 0..kCustomIntervalItem.
  if (item != kCustomIntervalItem) return kCircleIntervals[item];
  // Full-width digits (３００) are what a Japanese input method types.
  const std::optional<std::int32_t> km = WholeInteger(NarrowFullWidth(w.custom_interval));
  if (!km) {
    dialogs.Refuse("'" + w.custom_interval + "' は整数ではありません", kProgramCaption);
    return std::nullopt;
  }
  // 0 km would draw every ring on the centre; a negative radius none.
  if (*km < 1) {
    dialogs.Refuse("距離円の半径は 1 km 以上にしてください", "距離円の半径");
    return std::nullopt;
  }
  return *km;
}

void ShowCentre(Session& s, PixelPoint p) {
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(p.x, p.y);
  CircleWindowState& w = s.circle_window;
  w.x_text = std::to_string(m.x);
  w.y_text = std::to_string(m.y);
  w.longitude_text = CircleLongitudeText(m.x);
  w.latitude_text = CircleLatitudeText(m.y);
}

// The last centre placed, when options still act on it.
DistanceCircleSet* LastSet(Session& s) {
  // In add mode the options are for the next centre only, so no set is returned; none is returned
  // either when nothing has been placed.
  if (s.circle_window.add_mode || s.doc.overlays.circles.sets.empty()) return nullptr;
  return &s.doc.overlays.circles.sets.back();
}

// A choice for the next centre; while options still act on the last centre,
// it changes there too and the map is redrawn.
template <typename T>
void SetChoice(Session& s, T CircleWindowState::*choice, T DistanceCircleSet::*of_set, T value) {
  s.circle_window.*choice = value;
  if (DistanceCircleSet* last = LastSet(s)) {
    last->*of_set = value;
    RedrawMap(s);
  }
}

}  // namespace

std::string CircleLongitudeText(std::int32_t x) {
  // Degrees are x / 100000 + 100, and minutes are the remainder times 60e-5, truncated: x =
  // 3968500 gives 139 and 41.1, so "139°41′".
  return std::to_string(x / 100000 + 100) + "°" + std::to_string(static_cast<int>((x % 100000) * 60 * 1e-5L)) + "′";
}

std::string CircleLatitudeText(std::int32_t y) {
  // Degrees are y / 150000, and minutes are the remainder times 60 / 150000 in integers: y =
  // 5352500 gives 35 and 102500 × 60 / 150000 = 41, so " 35°41′".
  return " " + std::to_string(y / 150000) + "°" + std::to_string(static_cast<long long>(y % 150000) * 60 / 150000) +
         "′";
}

void OpenCircles(Session& s) {
  s.doc.overlays.circles.display = true;
  StartCentrePicking(s);
}

void StartCentrePicking(Session& s) {
  s.circle_window.picking = true;
  s.doc.overlays.circles.active = false;
  s.circle_window.status = kCircleStatusPick;
  // In add mode the present sets stay, for the new centre to join.
  if (!s.circle_window.add_mode) s.doc.overlays.circles.sets.clear();
}

void PlaceCircleCentre(Session& s, const Ports& ports, PixelPoint p) {
  CircleWindowState& w = s.circle_window;
  CircleOverlay& circles = s.doc.overlays.circles;
  // Once kMaxCircleSets sets exist, a further centre is refused before anything changes.
  if (circles.sets.size() >= kMaxCircleSets) {
    ports.dialogs.Refuse("距離円の数が多すぎます．これ以上描けません．　　　　　", "距離円個数オーバー");
    return;
  }
  // The radius is checked before any state changes, so a refused radius places nothing.
  const std::optional<int> km = IntervalKm(s, w.interval_item, ports.dialogs);
  if (!km) return;  // picking goes on
  ShowCentre(s, p);
  circles.active = true;
  w.picking = false;
  w.options_enabled = true;
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(p.x, p.y);
  // The set copies the window's options as they are now; later changes reach it only through
  // LastSet.
  circles.sets.push_back({m.x, m.y, *km, w.pen_width, w.colour, w.concentric, w.show_distance, w.show_centre});
  if (w.add_mode) {
    // Over the picture as it is: the earlier sets are drawn again on themselves.
    DrawDistanceCircles(s.canvas, PixelMapping(s.doc.view, s.doc.size), circles, s.doc.size, s.redraws.memory.rings);
    w.status = kCircleStatusAdded;
  } else {
    RedrawMap(s);
  }
}

void TrackCircleCentre(Session& s, PixelPoint p) { ShowCentre(s, p); }

void SetCircleInterval(Session& s, int item, UserDialogs& dialogs) {
  if (item < 0 || item > kCustomIntervalItem) return;
  s.circle_window.interval_item = item;
  DistanceCircleSet* last = LastSet(s);
  // Without a last set the item is only remembered; its radius is checked when the next centre is
  // placed.
  if (!last) return;
  const std::optional<int> km = IntervalKm(s, item, dialogs);
  // A refused radius leaves interval_item changed but the last set's radius as it was.
  if (!km) return;
  last->interval_km = *km;
  RedrawMap(s);
}

void SetCustomInterval(Session& s, const std::string& text) { s.circle_window.custom_interval = text; }

void SetCirclePenWidth(Session& s, int width) {
  // Widths are clamped, so 0 becomes 1 and 9 becomes 5.
  SetChoice(s, &CircleWindowState::pen_width, &DistanceCircleSet::pen_width, std::clamp(width, 1, 5));
}

void SetConcentric(Session& s, bool on) {
  SetChoice(s, &CircleWindowState::concentric, &DistanceCircleSet::concentric, on);
}

void SetShowCentre(Session& s, bool on) {
  SetChoice(s, &CircleWindowState::show_centre, &DistanceCircleSet::show_centre, on);
}

void SetShowDistance(Session& s, bool on) {
  SetChoice(s, &CircleWindowState::show_distance, &DistanceCircleSet::show_distance, on);
}

void ChooseCircleColour(Session& s, UserDialogs& dialogs) {
  const auto colour = dialogs.ChooseColour(s.circle_window.colour);
  // A cancelled choice changes nothing.
  if (!colour) return;
  s.circle_window.colour = *colour;
  if (DistanceCircleSet* last = LastSet(s)) {
    last->colour = *colour;
    RedrawMap(s);
  }
}

void SetCirclesShown(Session& s, bool on) {
  s.doc.overlays.circles.display = on;
  if (!on) s.circle_window.status = kCircleStatusHidden;
  RedrawMap(s);
}

void SetAddMode(Session& s, bool on) {
  s.circle_window.add_mode = on;
  // Turning add mode on or off leaves the sets as they are and does not redraw.
  if (on) s.circle_window.status = kCircleStatusPressPick;
}

void DeleteCircles(Session& s) {
  // Every set is removed, in add mode too.
  s.doc.overlays.circles.sets.clear();
  s.circle_window.status = kCircleStatusDeleted;
  RedrawMap(s);
}

void CloseCircles(Session& s) {
  SetCirclesShown(s, false);
  s.doc.overlays.circles.active = false;
}

void ShowDocumentCircles(Session& s) {
  CircleWindowState& w = s.circle_window;
  w.picking = false;
  // Without circles the options keep their earlier enabled state.
  if (!s.doc.overlays.circles.sets.empty()) w.options_enabled = true;
}

}  // namespace kartix
