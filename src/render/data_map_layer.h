// The layers of a data map: the prefectures in the colours of their classes,
// drawn where the highlights are, and the legend, drawn over everything.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/map_canvas.h"
#include "engine/prefectures.h"
#include "engine/view_window.h"
#include "municipal/municipal_map.h"
#include "render/data_map_overlay.h"
#include "render/highlight_layer.h"

namespace kartix {

// What the overlay's values and settings make: the classes, their colours
// and each prefecture's fill.
struct DataMapStyle {
  Classes classes;
  std::vector<Colour> class_colours;  // one per class, the first class's first
  std::array<AreaFill, kPrefectureCount> fills;
  // A table of municipalities: each entry of the municipal map's fill (and
  // the prefectures' fills are left as they are).
  std::vector<AreaFill> municipal_fills;
  int no_data_areas = 0;  // areas without a value, the table's or none given
};

// "" and the style, or why the values cannot be classed (no number at all,
// breaks that do not fit, a palette not known, a table of municipalities
// without the municipal map); `out` is changed only on success.
std::string StyleDataMap(const DataMapOverlay& map, DataMapStyle& out, const MunicipalMap* municipal = nullptr);

// The legend's rows and sizes at a picture's scale.
struct LegendLayout {
  int points = 10, pad = 6, gap = 4, margin = 10, line = 0, swatch = 0, width = 0, height = 0;
  std::vector<std::string> header;  // the title, then the unit
  std::vector<std::string> rows;    // a class each, then the no-data row
  std::vector<Colour> colours;
  std::vector<bool> hatched;
};

// A data map's legend. Its box is found in up to three looks at the
// picture: the land under each corner's box as the map's land and fills
// make it (made), the boxes' pixels once paint is over them (AfterPaint),
// and what the lines and texts drawn since have changed of those (Box).
// Painted sea stays sea to it; a scale bar, labels, rings or a name drawn
// there count as land.
class MapLegend {
 public:
  // At the map's place, or for kAuto each corner, for the text sizes of
  // `frame`; an upper corner starts below row `top` (the credit's).
  MapLegend(MapCanvas& canvas, const DataMapOverlay& map, const DataMapStyle& style, const PictureSize& frame,
            Colour water, int top);
  void AfterPaint(const MapCanvas& canvas);
  // The corner that covers the least, the lower right among equals.
  Rect Box(const MapCanvas& canvas) const;
  // Title, unit, a swatch and range per class, the no-data row when an
  // area has none, on white, framed in black, in Box; nothing where the
  // map has no legend.
  void Draw(MapCanvas& canvas) const;

 private:
  PictureSize frame_;
  LegendLayout layout_;
  bool shown_;
  std::vector<Rect> boxes_;
  std::vector<long> land_;                    // kAuto: under each box
  std::vector<std::vector<Colour>> painted_;  // each box's samples after paint
};

// The legend's box in the picture as it stands, in one look.
Rect LegendBox(MapCanvas& canvas, const DataMapOverlay& map, const DataMapStyle& style, const PictureSize& frame,
               Colour water, int top);

}  // namespace kartix
