#include "navigation/range_selection.h"

#include <algorithm>
#include <cstdio>

#include "engine/geodesy.h"
#include "session/redraw.h"

namespace kartix {

namespace {

constexpr Colour kSquareCyan = 0x00FFFF00;
constexpr Colour kKmTextRed = 0x000000FF;
constexpr int kSmallestSide = 5;  // pixels; a smaller square selects nothing

std::string Format(const char* format, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, static_cast<double>(v));
  return buf;
}

// The square in exclusive-or, so drawing it again at the same size erases it.
void DrawSquare(Session& s) {
  const RangeSelectionState& r = s.range;
  s.canvas.Rectangle({r.origin.x, r.origin.y, r.origin.x + r.side, r.origin.y + r.side});
}

// The great-circle km across the middle of the square.
float WidthKm(const Session& s) {
  const RangeSelectionState& r = s.range;
  const PixelMapping m(s.doc.view, s.doc.size);
  const MapPoint a = m.ToMap(r.origin.x, r.origin.y + r.side / 2);
  const MapPoint b = m.ToMap(r.origin.x + r.side, r.origin.y + r.side / 2);
  const float latitude = LatitudeOf(a.y);
  return static_cast<float>(GreatCircleDistance(latitude, LongitudeOf(a.x), latitude, LongitudeOf(b.x)));
}

void Disarm(Session& s) {
  s.range.armed = s.range.dragging = false;
  s.canvas.SetPenMode(PenMode::kCopy);
}

// The square as it lies on the raster, cut out onto the clipboard. A square
// with no pixel (side 0 or less, or wholly off the raster) leaves the
// clipboard as it was. This copy is not the map that the exit question asks
// about.
void CopySquare(Session& s, Clipboard& clipboard, UserDialogs& dialogs) {
  const RangeSelectionState& r = s.range;
  const Raster& raster = s.canvas.Pixels();
  const int x0 = std::max(r.origin.x, 0), y0 = std::max(r.origin.y, 0);
  const int x1 = std::min(static_cast<long long>(r.origin.x) + r.side, static_cast<long long>(raster.Width()));
  const int y1 = std::min(static_cast<long long>(r.origin.y) + r.side, static_cast<long long>(raster.Height()));
  if (r.side <= 0 || x0 >= x1 || y0 >= y1) return;
  const Pixel* corner = raster.Rows(y0, y1) + static_cast<std::size_t>(y0) * raster.Width() + x0;
  if (!clipboard.PutPicture({corner, x1 - x0, y1 - y0, static_cast<std::size_t>(raster.Width())}))
    dialogs.Refuse("メモリが足りないため，指定範囲をクリップボードにコピーできませんでした．",
                   "クリップボードにコピー");
}

// The square's corners become the view; then the view is centred again with
// the factor unchanged, which lowers the south edge by one unit whenever
// half the height over the factor is not whole.
void ApplySquare(Session& s) {
  const RangeSelectionState& r = s.range;
  const PixelMapping m(s.doc.view, s.doc.size);
  const MapPoint bottom_left = m.ToMap(r.origin.x, r.origin.y + r.side);
  const MapPoint top_right = m.ToMap(r.origin.x + r.side, r.origin.y);
  ViewWindow& v = s.doc.view;
  v.west = bottom_left.x;
  v.south = bottom_left.y;
  // A square dragged far beyond the picture (kartix-render's --select
  // takes any pixels) stops at the widest range a map can have, and its
  // corners stay map units rather than wrapping around.
  v.width = v.height = static_cast<std::int32_t>(
      std::clamp(static_cast<long long>(top_right.x) - bottom_left.x, 1LL, static_cast<long long>(kMaxWidth)));
  const long double f = v.latitude_factor;
  const std::int32_t centre_x = TruncToInt(static_cast<long double>(v.west) + v.width / 2);
  const std::int32_t centre_y = TruncToInt(v.south + (v.height / 2) / f);
  v.west = TruncToInt(static_cast<long double>(centre_x) - v.width / 2);
  v.south = TruncToInt(centre_y - (v.height / 2) / f);
}

}  // namespace

int RangeStepKm(float r) {
  if (r <= 200) return 20;
  if (r <= 500) return 50;
  if (r <= 1000) return 100;
  return 200;
}

SnappedSide SnapSide(int side, float r) {
  const int step = RangeStepKm(r);
  const int n = static_cast<int>(r / static_cast<long double>(step) + 1);
  const float km = static_cast<float>(n) * step;
  return {static_cast<int>(side * (static_cast<long double>(km) / r)), km};
}

void ArmRangeSelection(Session& s) {
  s.range.dragging = false;
  s.range.armed = true;
}

void CancelRangeSelection(Session& s) { Disarm(s); }

void StepBackRange(Session& s) {
  std::vector<RangeHistoryEntry>& history = s.range.history;
  if (history.empty()) return;
  const RangeHistoryEntry e = history.back();
  history.pop_back();
  ViewWindow& v = s.doc.view;
  v.west = e.west;
  v.south = e.south;
  v.height = e.height;
  v.width = e.width;
  v.latitude_factor = e.latitude_factor;
  RedrawMap(s);
}

PressResult PressRange(Session& s, const Ports&, PixelPoint p) {
  RangeSelectionState& r = s.range;
  if (!r.armed) return PressResult::kPass;
  r.side = 0;
  r.origin = p;
  MapCanvas& c = s.canvas;
  c.SetPenMode(PenMode::kXor);
  c.SetPenColour(kSquareCyan);
  c.SetPenStyle(PenStyle::kSolid);
  c.SetBrushStyle(BrushStyle::kClear);
  c.SetFontColour(kKmTextRed);
  DrawSquare(s);
  r.dragging = true;
  return PressResult::kDone;
}

bool MoveRange(Session& s, const Ports&, PixelPoint p) {
  RangeSelectionState& r = s.range;
  if (!r.dragging) return false;
  DrawSquare(s);  // erases the last one
  // The square always extends right and down: its side is the larger drag.
  const long long dx = static_cast<long long>(p.x) - r.origin.x, dy = static_cast<long long>(p.y) - r.origin.y;
  r.side = static_cast<int>(std::clamp(std::max(dx, dy), -1LL << 30, 1LL << 30));
  const float km = r.side >= kSmallestSide ? WidthKm(s) : 0;
  if (!(km > 0)) {
    DrawSquare(s);
    return true;
  }
  const SnappedSide snapped = SnapSide(r.side, km);
  r.side = snapped.side;
  s.side_length_text = Format("%.2f km", snapped.km);
  // The text stays where it is drawn until the release redraws the map.
  s.canvas.SetBrushStyle(BrushStyle::kClear);
  s.canvas.TextOut(r.origin.x + 5, r.origin.y + r.side - 12, Format("%.0f km", snapped.km));
  DrawSquare(s);
  return true;
}

bool ReleaseRange(Session& s, const Ports& ports, PixelPoint) {
  RangeSelectionState& r = s.range;
  if (!r.dragging) return false;
  if (r.copy_crop) {
    s.canvas.SetPenMode(PenMode::kCopy);
    RedrawMap(s);  // the map without the square and its texts
    CopySquare(s, ports.clipboard, ports.dialogs);
  } else {
    DrawSquare(s);  // erases it
  }
  if (r.history.size() >= kRangeHistoryCapacity) r.history.erase(r.history.begin());
  const ViewWindow& v = s.doc.view;
  r.history.push_back({v.west, v.south, v.height, v.width, v.latitude_factor});
  Disarm(s);
  if (r.side < kSmallestSide) {
    StepBackRange(s);  // takes the entry just pushed: the range is as it was
    return true;
  }
  ApplySquare(s);
  RedrawMap(s);
  return true;
}

}  // namespace kartix
