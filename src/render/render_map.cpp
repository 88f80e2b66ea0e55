#include "render/render_map.h"

#include <optional>

#include "engine/geodesy.h"
#include "render/circle_layer.h"
#include "render/data_credit.h"
#include "render/data_map_layer.h"
#include "render/graticule.h"
#include "render/highlight_layer.h"
#include "render/land_layers.h"
#include "render/map_painter.h"
#include "render/municipal_layer.h"
#include "render/paint_layer.h"
#include "render/scale_bar.h"

namespace kartix {

namespace {

constexpr Colour kCentreMarkRed = 0x000000FF;
constexpr int kCentreMarkArm = 20;  // pixels from the centre to each end

// The data credit is left out of pictures too small to hold it.
constexpr int kSmallestCreditedPicture = 240;

// One redraw: the layers in their fixed order, each a short function that
// receives the canvas as the layer before left it.
class Redraw {
 public:
  Redraw(const RenderInput& input, MapCanvas& canvas, RenderMemory& memory)
      : in_(input),
        options_(input.options),
        canvas_(canvas),
        memory_(memory),
        view_(input.view),
        mapping_(view_, input.frame),
        painter_(canvas, mapping_, memory.points, &memory.areas),
        municipal_map_(input.overlays.municipal.map.get()) {}

  RenderResult Run() {
    memory_.areas.BeginRedraw();
    // Dotted borders need a second pass that draws the coastlines solid
    // over them.
    const bool dotted_pass = options_.borders && options_.dotted;
    const PrefectureHighlight& highlights = in_.overlays.highlights;
    const MunicipalOverlay& municipal = in_.overlays.municipal;
    // The chosen municipalities alone (県域のみ) leave out the land too.
    const bool municipal_alone = municipal_map_ && municipal.area_only && !municipal.selection.empty();
    Background();
    Readouts();
    LandPens();
    // The run's first redraw draws no highlights; later ones draw them, and
    // with none chosen they skip the dotted second pass too.
    const bool highlighted = !highlights.selection.empty();
    // A data map colours every prefecture, on every redraw; the chosen
    // prefectures' highlights go over it.
    const bool data_map = DataMapStyled();
    const bool municipal_chosen = !in_.first_redraw && municipal_map_ && !municipal.selection.empty();
    // Up to the painting, every layer draws areas and lines of the map
    // through the painter alone, which writes those kept from the redraw
    // before together.
    painter_.Together([&] {
      // 県域のみ: the chosen prefectures alone, drawn with a solid pen.
      if (!highlights.area_only && !municipal_alone) {
        result_.readouts.extent = MeasureExtent(view_, in_.frame);
        canvas_.SetPenStyle(PenStyle::kSolid);
        canvas_.SetPenColour(options_.coast);
        canvas_.SetBrushStyle(BrushStyle::kSolid);
        DrawIslands(painter_, in_.store, options_);
        DrawWater(painter_, in_.store, options_);
        DrawSmallLand(painter_, in_.store, options_);
        // Under a data map of prefectures, the municipal lines are drawn
        // over its fills instead.
        if (municipal_map_ && municipal.borders && !(data_map && !in_.overlays.data_map.municipal))
          DrawMunicipalBorders(painter_, *municipal_map_, municipal, options_);
        DrawBorders(painter_, in_.store, options_);
      }
      if (data_map && in_.overlays.data_map.municipal) {
        // The municipalities in their classes, their lines in the municipal
        // colour, the prefecture lines over them.
        DrawMunicipalFills(painter_, *municipal_map_, data_map_style_.municipal_fills, municipal.border);
        DrawBorders(painter_, in_.store, options_);
      } else if (data_map) {
        DrawPrefectureFills(painter_, in_.store, data_map_style_.fills, highlights.border, options_);
        // 市区町村界 asked for stay over the prefectures' fills, and the
        // prefecture lines over them: in the 都府県界 pen where it is on,
        // else in the fills' outline colour.
        if (municipal_map_ && municipal.borders && !highlights.area_only && !municipal_alone) {
          DrawMunicipalBorders(painter_, *municipal_map_, municipal, options_);
          DisplayOptions lines = options_;
          if (!lines.borders) {
            lines.borders = true;
            lines.dotted = false;
            lines.border = highlights.border;
          }
          DrawBorders(painter_, in_.store, lines);
        }
      }
      if (!in_.first_redraw && highlighted) DrawPrefectureHighlights(painter_, in_.store, highlights, options_);
      if (dotted_pass && (in_.first_redraw || highlighted || data_map)) DottedSecondPass();
      if (municipal_chosen) DrawMunicipalHighlights(painter_, *municipal_map_, municipal, highlights);
    });
    // The legend's corner is found on the map as its land and fills make
    // it, before paint, lines and texts go over it: painted sea is still
    // sea to it, and a ring or the scale bar does not move it.
    std::optional<MapLegend> legend;
    if (data_map) {
      const bool credited = in_.frame.width >= kSmallestCreditedPicture && options_.data_credit;
      legend.emplace(canvas_, in_.overlays.data_map, data_map_style_, in_.frame, options_.water,
                     credited ? DataCreditBottom(canvas_, in_.frame) : 0);
    }
    // The painting before the lines and texts drawn over it, so that a
    // region crossed by graticule lines fills whole.
    canvas_.Layer("paint");
    ReplayPaintRecords(canvas_, mapping_, in_.overlays.paint, memory_.regions);
    if (legend) legend->AfterPaint(canvas_);
    if (!in_.first_redraw) {
      // The one chosen municipality is named where a prefecture would be.
      const std::string name = municipal_chosen ? ChosenMunicipalName(*municipal_map_, municipal) : std::string();
      if (!name.empty())
        DrawAreaName(canvas_, name, in_.frame);
      else
        DrawPrefectureName(canvas_, highlights, in_.frame);
    }
    canvas_.Layer("graticule");
    if (options_.graticule) DrawGraticule(canvas_, mapping_, in_.frame, options_.water, options_.one_degree);
    canvas_.Layer("centre-mark");
    if (options_.centre_mark) CentreMark();
    canvas_.Layer("scale-bar");
    if (options_.scale_bar)
      result_.scale_bar_length = DrawScaleBar(canvas_, view_, in_.frame, options_.water, in_.scale_bar);
    canvas_.Layer("credit");
    if (in_.frame.width >= kSmallestCreditedPicture && options_.data_credit)
      DrawDataCredit(canvas_, in_.frame, options_.water);
    canvas_.Layer("labels");
    if (in_.overlays.labels.shown) result_.label_fault = DrawLabels(canvas_, mapping_, in_.overlays.labels, in_.frame);
    const CircleOverlay& circles = in_.overlays.circles;
    canvas_.Layer("circles");
    if (circles.display)
      result_.circle_sets_drawn = DrawDistanceCircles(canvas_, mapping_, circles, in_.frame, memory_.rings);
    else
      result_.circles_hidden = true;
    canvas_.Layer("legend");
    if (legend) legend->Draw(canvas_);
    return result_;
  }

 private:
  // Water over the whole raster, also beyond the picture. The marks drawn
  // between redraws (crosshair, rubber band, range square) go with it.
  void Background() {
    const PictureSize& f = in_.frame;
    canvas_.SetTextClip({f.left, f.top, f.left + f.width, f.top + f.height});
    canvas_.Layer("sea");
    canvas_.SetPenMode(PenMode::kCopy);
    canvas_.SetBrushColour(options_.water);
    canvas_.FillRect({0, 0, canvas_.Width(), canvas_.Height()});
  }

  // The latitude factor refined for the view's centre places every point of
  // this redraw; the readouts are measured with it.
  void Readouts() {
    RefineLatitudeFactor(view_);
    mapping_ = PixelMapping(view_, in_.frame);
    result_.latitude_factor = view_.latitude_factor;
    result_.km_per_degree = view_.km_per_degree;
    result_.readouts = MeasureView(view_, in_.frame);
  }

  void LandPens() {
    canvas_.SetPenColour(options_.coast);
    canvas_.SetBrushColour(options_.land);
    canvas_.SetPenStyle(PenStyle::kSolid);
  }

  // The data map's classes and colours, or why there are none.
  bool DataMapStyled() {
    const DataMapOverlay& map = in_.overlays.data_map;
    if (!map.shown || map.values.empty()) return false;
    result_.data_map_fault = StyleDataMap(map, data_map_style_, municipal_map_);
    return result_.data_map_fault.empty();
  }

  // The coastlines again, solid and unfilled, over the dotted lines; the
  // enclosed water areas and lakes are filled again.
  void DottedSecondPass() {
    canvas_.SetBrushStyle(BrushStyle::kClear);
    canvas_.SetPenStyle(PenStyle::kSolid);
    canvas_.SetPenColour(options_.coast);
    DrawIslands(painter_, in_.store, options_);
    DrawWater(painter_, in_.store, options_);
  }

  // A red cross at the picture's centre; the pen is left in the coast colour.
  void CentreMark() {
    canvas_.SetPenColour(kCentreMarkRed);
    canvas_.SetPenStyle(PenStyle::kSolid);
    const PictureSize& f = in_.frame;
    const int cx = f.left + f.width / 2, cy = f.top + f.height / 2;
    canvas_.MoveTo(cx - kCentreMarkArm, cy);
    canvas_.LineTo(cx + kCentreMarkArm, cy);
    canvas_.MoveTo(cx, cy - kCentreMarkArm);
    canvas_.LineTo(cx, cy + kCentreMarkArm);
    canvas_.SetPenColour(options_.coast);
  }

  const RenderInput& in_;
  const DisplayOptions& options_;
  MapCanvas& canvas_;
  RenderMemory& memory_;
  DataMapStyle data_map_style_;
  ViewWindow view_;
  PixelMapping mapping_;
  MapPainter painter_;
  const MunicipalMap* municipal_map_;  // none until a map needs it
  RenderResult result_;
};

}  // namespace

RenderResult RenderMap(const RenderInput& input, MapCanvas& canvas, RenderMemory& memory) {
  return Redraw(input, canvas, memory).Run();
}

}  // namespace kartix
