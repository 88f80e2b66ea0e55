#include "engine/redraw_map.h"

#include <algorithm>

#include "engine/data_credit.h"
#include "engine/label_background.h"
#include "engine/readouts.h"
#include "navigation/graticule.h"
#include "navigation/scale_bar.h"

namespace kartix {

namespace {

// One redraw: the steps in their fixed order, each a short function.
class Redraw {
 public:
  explicit Redraw(MapState& s)
      : s_(s), canvas_(s.canvas), options_(s.options), mapping_(s.view, s.size) {}

  void Run() {
    PrepareDottedPass();
    FillBackground();
    RefreshViewReadouts(s_);
    mapping_ = PixelMapping(s_.view, s_.size);  // the refined factor places every point
    SetLandPens();
    RefreshIntegerReadouts(s_);
    canvas_.SetPenStyle(PenStyle::kSolid);
    canvas_.SetPenColour(options_.coast);
    canvas_.SetBrushStyle(BrushStyle::kSolid);
    DrawIslands();
    DrawWater();
    DrawSmallLandAndBorders();
    // Prefecture highlights join here once prefectures can be selected;
    // with nothing selected, only the first redraw goes on to the dotted pass.
    if (!s_.renderer.first_redraw_done) {
      s_.renderer.first_redraw_done = true;
      if (dotted_pass_pending_) DottedSecondPass();
    }
    if (options_.graticule) DrawGraticule(canvas_, mapping_, s_.size, options_.water, options_.one_degree);
    if (options_.centre_mark) DrawCentreMark();
    if (options_.scale_bar) DrawScaleBarStep();
    if (s_.size.width >= 240 && options_.data_credit) DrawDataCredit();
    RenewThumbnail();
  }

 private:
  // Step 1: dotted borders need a second pass that redraws the coastlines
  // solid over them.
  void PrepareDottedPass() { dotted_pass_pending_ = options_.borders && options_.dotted; }

  // Step 2: water over the whole raster, also beyond the picture. The marks
  // drawn between redraws (crosshair, rubber band) go with it.
  void FillBackground() {
    s_.navigation.crosshair_shown = false;
    s_.pointer.band_shown = false;
    canvas_.SetPenMode(PenMode::kCopy);
    canvas_.SetBrushColour(options_.water);
    canvas_.FillRect({0, 0, canvas_.Width(), canvas_.Height()});
  }

  // Step 4.
  void SetLandPens() {
    canvas_.SetPenColour(options_.coast);
    canvas_.SetBrushColour(options_.land);
    canvas_.SetPenStyle(PenStyle::kSolid);
  }

  // Step 7: the islands in file order, without the two enclosed water areas;
  // only the four main islands with 四島のみ.
  void DrawIslands() {
    const PolygonTable& islands = s_.store.islands;
    for (int i = 0; i < islands.Count(); ++i) {
      if (i == kIslandBayKochi || i == kIslandBayNagasaki) continue;
      if (options_.four_islands_only && i >= 1 && i <= 39) continue;
      DrawPolygon(islands.Polygon(i));
    }
  }

  // Step 8: the enclosed water areas, then the lakes.
  void DrawWater() {
    canvas_.SetPenColour(options_.coast);
    canvas_.SetBrushColour(options_.water);
    DrawIslandEntry(kIslandBayNagasaki);
    DrawIslandEntry(kIslandBayKochi);
    if (!options_.lakes) return;
    canvas_.SetPenColour(options_.coast);
    canvas_.SetBrushColour(options_.water);
    canvas_.SetPenStyle(PenStyle::kSolid);
    DrawTable(s_.store.lakes);
  }

  // Step 10: small islands, others and the northern islands, then borders.
  void DrawSmallLandAndBorders() {
    if (!options_.four_islands_only) {
      canvas_.SetPenColour(options_.coast);
      canvas_.SetBrushColour(options_.land);
      canvas_.SetPenStyle(PenStyle::kSolid);
      if (options_.small_islands) {
        canvas_.SetBrushStyle(BrushStyle::kSolid);
        DrawTable(s_.store.small_islands);
        DrawTable(s_.store.others);
      }
      DrawTable(s_.store.northern);
    }
    if (!options_.borders) return;
    canvas_.SetPenColour(options_.border);
    canvas_.SetPenStyle(options_.dotted ? PenStyle::kDotted : PenStyle::kSolid);
    const PolygonTable& borders = s_.store.borders;
    for (int i = 0; i < borders.Count(); ++i) DrawPolyline(borders.Polygon(i));
  }

  // Step 12: coastlines drawn again, solid and unfilled, over the dotted
  // lines; the enclosed water areas and lakes are filled again.
  void DottedSecondPass() {
    dotted_pass_pending_ = false;
    canvas_.SetBrushStyle(BrushStyle::kClear);
    canvas_.SetPenStyle(PenStyle::kSolid);
    canvas_.SetPenColour(options_.coast);
    DrawIslands();
    DrawWater();
  }

  // Step 15: a red cross of 40 pixels at the picture's centre.
  void DrawCentreMark() {
    canvas_.SetPenColour(0x000000FF);
    canvas_.SetPenStyle(PenStyle::kSolid);
    const int cx = s_.size.left + s_.size.width / 2, cy = s_.size.top + s_.size.height / 2;
    canvas_.MoveTo(cx - 20, cy);
    canvas_.LineTo(cx + 20, cy);
    canvas_.MoveTo(cx, cy - 20);
    canvas_.LineTo(cx, cy + 20);
    canvas_.SetPenColour(options_.coast);
  }

  // Step 16.
  void DrawScaleBarStep() {
    DrawScaleBar(canvas_, s_.view, s_.size, options_.water, s_.scale_bar);
    s_.constants.Set(Constant::kScaleBarLength, std::to_string(s_.scale_bar.length));
  }

  // Step 17: the data credit at the top left, on a box of the colour there.
  void DrawDataCredit() {
    const Colour c = SetLabelBackground(canvas_, 51, 3, options_.water);
    canvas_.SetFontColour(c == kBlack ? 0x00000001 : kBlack);
    const long double scale = s_.size.scale;
    canvas_.SetFontSize(std::max(static_cast<int>(8 * scale), 8));
    const int p = std::max(static_cast<int>(3 * scale), 3);
    canvas_.TextOut(p, p, kDataCredit);
  }

  // Step 20: every fifth redraw the thumbnail shows the whole picture.
  void RenewThumbnail() {
    if (++s_.renderer.redraw_count % 5 != 0) return;
    const int n = (600 / s_.size.reduction) * s_.size.size_factor;
    CopyRect(s_.thumbnail, {0, 0, kThumbnailSide, kThumbnailSide}, canvas_.Pixels(), {0, 0, n, n});
    s_.thumbnail_ready = true;
  }

  void DrawIslandEntry(int i) {
    if (i < s_.store.islands.Count()) DrawPolygon(s_.store.islands.Polygon(i));
  }

  void DrawTable(const PolygonTable& table) {
    for (int i = 0; i < table.Count(); ++i) DrawPolygon(table.Polygon(i));
  }

  // Converts the points into the scratch buffer and draws them as one
  // polygon; one lying wholly off the raster leaves no pixel and is skipped.
  void DrawPolygon(std::span<const MapPoint> points) {
    if (!Convert(points)) return;
    canvas_.Polygon(s_.renderer.scratch);
  }

  void DrawPolyline(std::span<const MapPoint> points) {
    if (points.empty()) return;
    Convert(points);
    const std::vector<PixelPoint>& p = s_.renderer.scratch;
    canvas_.MoveTo(p[0].x, p[0].y);
    for (std::size_t i = 1; i < p.size(); ++i) canvas_.LineTo(p[i].x, p[i].y);
  }

  // Returns whether the converted points' bounding box touches the raster.
  // Points that land on the pixel of the point before them are dropped: the
  // edge between them is empty, so the picture is the same, and at small
  // sizes most coastline points do so.
  bool Convert(std::span<const MapPoint> points) {
    std::vector<PixelPoint>& out = s_.renderer.scratch;
    out.resize(points.size());
    const bool touches = mapping_.ToPixels(points, out.data(), canvas_.Width(), canvas_.Height());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return touches;
  }

  MapState& s_;
  MapCanvas& canvas_;
  const DisplayOptions& options_;
  PixelMapping mapping_;
  bool dotted_pass_pending_ = false;
};

}  // namespace

void RedrawMap(MapState& state) { Redraw(state).Run(); }

}  // namespace kartix
