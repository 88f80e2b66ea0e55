/*
 * Turns a data map's values into area fills and draws its legend. StyleDataMap classes the values
 * and takes the palette's colours, then fills either each prefecture or, through
 * StyleMunicipalities, each municipal entry, and counts the areas left without data. MapLegend
 * lays the legend out at the picture's scale. For kAuto it weighs the four corner boxes by the
 * non-water pixels under them, and AfterPaint snapshots those boxes so that Box can add each pixel
 * changed since. The order is construct, AfterPaint, then Box or Draw; LegendBox makes the choice
 * in one look, without the snapshot.
 */
#include "render/data_map_layer.h"

#include <algorithm>

#include "datamap/legend.h"

namespace kartix {

namespace {

// The order the corners are tried in; Least keeps the first of equal counts, so the lower right
// wins a tie.
constexpr LegendPlace kCorners[] = {LegendPlace::kLowerRight, LegendPlace::kLowerLeft, LegendPlace::kUpperRight,
                                    LegendPlace::kUpperLeft};

// Base times the picture's scale, cut toward zero, never under `least`: base 10 at scale 1.5 gives
// 15, at scale 0.5 gives 5 and so 8.
int Scaled(int base, float scale, int least) {
  return std::max(static_cast<int>(base * static_cast<long double>(scale)), least);
}

// The legend's texts and sizes at the picture's scale, as the labels grow
// with it: 10 points at the 600-pixel picture, never below 8.
LegendLayout Layout(MapCanvas& canvas, const DataMapOverlay& map, const DataMapStyle& style, const PictureSize& frame) {
  LegendLayout l;
  l.points = Scaled(10, frame.scale, 8);
  l.pad = Scaled(6, frame.scale, 4);
  l.gap = Scaled(4, frame.scale, 3);
  l.margin = Scaled(10, frame.scale, 6);
  canvas.SetFontSize(l.points);
  l.line = canvas.TextHeight();
  // The swatch is half again the line height wide, at least 6: a 14-pixel line gives 21.
  l.swatch = std::max(l.line * 3 / 2, 6);
  l.header.push_back(map.title.empty() ? map.value_column : map.title);
  if (!map.unit.empty()) l.header.push_back("単位：" + map.unit);
  // An empty title over an empty value column leaves no title row, and the unit row, if there is
  // one, moves up.
  if (l.header.front().empty()) l.header.erase(l.header.begin());
  const auto counted = [&](std::string text, int count) {
    // With counts on, the row's area count is appended in full-width brackets.
    return map.counts ? text + "（" + std::to_string(count) + "）" : text;
  };
  const std::vector<LegendRow> rows = LegendRows(style.classes);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    l.rows.push_back(counted(rows[i].text, rows[i].count));
    // Rows and class colours are paired by index.
    l.colours.push_back(style.class_colours[i]);
    l.hatched.push_back(false);
  }
  // The no-data row shows only when an area without a value was counted; it is the only row that
  // may be hatched.
  if (style.no_data_areas > 0) {
    l.rows.push_back(counted(std::string(kNoDataLegend), style.no_data_areas));
    l.colours.push_back(map.no_data);
    l.hatched.push_back(map.hatch_no_data);
  }
  int inner = 0;
  for (const std::string& text : l.header) inner = std::max(inner, canvas.TextWidth(text));
  for (const std::string& text : l.rows) inner = std::max(inner, l.swatch + l.gap + canvas.TextWidth(text));
  l.width = 2 * l.pad + inner;
  l.height = 2 * l.pad + static_cast<int>(l.header.size()) * (l.line + l.gap) +
             static_cast<int>(l.rows.size()) * (l.line + l.gap) - l.gap;
  return l;
}

Rect BoxAt(LegendPlace place, const LegendLayout& l, const PictureSize& frame, int top_row) {
  const bool left = place == LegendPlace::kLowerLeft || place == LegendPlace::kUpperLeft;
  const bool top = place == LegendPlace::kUpperLeft || place == LegendPlace::kUpperRight;
  const int x = left ? frame.left + l.margin : frame.left + frame.width - l.margin - l.width;
  // An upper box starts at the frame margin or a gap below `top_row`, whichever is lower, so it
  // clears the credit; a lower box sits a margin above the frame's bottom.
  const int y = top ? std::max(frame.top + l.margin, top_row + l.gap) : frame.top + frame.height - l.margin - l.height;
  return {x, y, x + l.width, y + l.height};
}

// The picture's pixels under the box, sampled on a grid of about 600 x 600
// over the whole picture.
std::vector<Colour> Samples(const MapCanvas& canvas, Rect box, const PictureSize& frame) {
  // One sample every `step` pixels each way: a picture 1800 pixels wide gives step 3, about 600
  // samples across. The box is clipped to the frame and walked row by row, so the same box and
  // frame give the same samples in the same order, which Box needs to compare them with
  // AfterPaint's.
  const int step = std::max(1, frame.width / 600);
  std::vector<Colour> samples;
  for (int y = std::max(box.top, frame.top); y < std::min(box.bottom, frame.top + frame.height); y += step)
    for (int x = std::max(box.left, frame.left); x < std::min(box.right, frame.left + frame.width); x += step)
      samples.push_back(canvas.GetPixel(x, y));
  return samples;
}

long LandUnder(const MapCanvas& canvas, Rect box, const PictureSize& frame, Colour water) {
  const std::vector<Colour> samples = Samples(canvas, box, frame);
  // Any sample not exactly the water colour counts as land, so fills, lines and texts all count.
  return std::count_if(samples.begin(), samples.end(), [water](Colour c) { return c != water; });
}

// The corner with the least under it, the first among equals.
Rect Least(std::span<const Rect> boxes, std::span<const long> under) {
  return boxes[std::min_element(under.begin(), under.end()) - under.begin()];
}

void Swatch(MapCanvas& canvas, Rect r, Colour colour, bool hatched) {
  const PixelPoint corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  canvas.SetPenColour(kBlack);
  canvas.SetBrushColour(colour);
  canvas.SetBrushStyle(hatched ? BrushStyle::kHatched : BrushStyle::kSolid);
  // Black outline, filled in the given colour; the brush goes back to solid so later fills are not
  // hatched.
  canvas.Polygon(corners);
  canvas.SetBrushStyle(BrushStyle::kSolid);
}

// Each municipality in its class's colour, a merged city's wards in the
// city's. Within the prefectures the table speaks of, the municipalities
// without a value take the no-data fill, counted as one area per city where
// the table names cities; the other prefectures stay as they are, so that a
// table of one prefecture maps that prefecture.
void StyleMunicipalities(const DataMapOverlay& map, const MunicipalMap& municipal, DataMapStyle& style) {
  const MunicipalNames& names = municipal.names;
  // The prefecture fills are reset to a default AreaFill; here the municipal fills colour the map.
  style.fills.fill({});
  std::array<bool, kPrefectureCount> covered{};
  for (const DataMapValue& v : map.values)
    if (v.prefecture >= 0 && v.prefecture < kPrefectureCount) covered[v.prefecture] = true;
  style.municipal_fills.assign(names.entries.size(), {});
  for (std::size_t e = 0; e < names.entries.size(); ++e)
    if (covered[names.entries[e].prefecture]) style.municipal_fills[e] = {map.no_data, map.hatch_no_data};
  std::vector<bool> valued(names.entries.size());
  std::vector<bool> city_named(names.cities.size());
  for (const DataMapValue& v : map.values) {
    std::vector<int> entries;
    // A code found as an entry colours that entry. Otherwise a designated city's code colours all
    // its wards and marks the city as named, even when the value is missing.
    if (const auto at = municipal.entry_of_code.find(v.municipality); at != municipal.entry_of_code.end()) {
      entries.push_back(at->second);
    } else if (const int c = CityWithCode(names, v.municipality); c >= 0) {
      entries = names.cities[c].wards;
      city_named[c] = true;
    }
    // Rows without a value keep the no-data fill set above; a later row for the same entry
    // overwrites an earlier one.
    if (!v.value) continue;
    const AreaFill fill{style.class_colours[ClassOf(style.classes, *v.value)], false};
    for (const int e : entries) {
      style.municipal_fills[e] = fill;
      valued[e] = true;
    }
  }
  // Areas without data: entries, but a city the table names counts once.
  std::vector<bool> city_counted(names.cities.size());
  int no_data = 0;
  for (std::size_t e = 0; e < names.entries.size(); ++e) {
    if (valued[e] || !covered[names.entries[e].prefecture]) continue;
    const int city = names.entries[e].city;
    // A city named in the table without a value, with its five wards unvalued, adds 1; wards named
    // one by one each add 1.
    if (city >= 0 && city_named[city]) {
      if (city_counted[city]) continue;
      city_counted[city] = true;
    }
    ++no_data;
  }
  style.no_data_areas = no_data;
}

}  // namespace

std::string StyleDataMap(const DataMapOverlay& map, DataMapStyle& out, const MunicipalMap* municipal) {
  // Each failure returns its message before `out` is touched; the style is built locally and moved
  // out only at the end.
  if (map.municipal && !municipal) return "市区町村の地図データが読めないので，市区町村の表を描けません";
  const PaletteScheme* scheme = FindPalette(map.palette);
  if (!scheme) return "配色 '" + map.palette + "' はありません";
  std::vector<double> values;
  // Only rows with a value are classed; rows without one still leave their areas as no data.
  for (const DataMapValue& v : map.values)
    if (v.value) values.push_back(*v.value);
  DataMapStyle style;
  if (const std::string error = Classify(values, map.method, map.classes, map.manual_breaks, style.classes);
      !error.empty())
    return error;
  style.class_colours = PaletteColours(*scheme, style.classes.size(), map.reversed);
  // An empty colour list means the palette has fewer colours than the classes asked for.
  if (style.class_colours.empty())
    return "配色 " + map.palette + " は " + std::to_string(scheme->most) + " 階級までです";
  if (map.municipal) {
    StyleMunicipalities(map, *municipal, style);
    out = std::move(style);
    return "";
  }
  // Every prefecture starts as no data, so the count below covers all prefectures, not only those
  // the table names; of two rows for one prefecture, the later row's colour stays.
  style.fills.fill({map.no_data, map.hatch_no_data});
  std::array<bool, kPrefectureCount> valued{};
  for (const DataMapValue& v : map.values) {
    if (v.prefecture < 0 || v.prefecture >= kPrefectureCount || !v.value) continue;
    style.fills[v.prefecture] = {style.class_colours[ClassOf(style.classes, *v.value)], false};
    valued[v.prefecture] = true;
  }
  style.no_data_areas = static_cast<int>(std::count(valued.begin(), valued.end(), false));
  out = std::move(style);
  return "";
}

MapLegend::MapLegend(MapCanvas& canvas, const DataMapOverlay& map, const DataMapStyle& style, const PictureSize& frame,
                     Colour water, int top)
    : frame_(frame), layout_(Layout(canvas, map, style, frame)), shown_(map.legend != LegendPlace::kNone) {
  // shown_ is false only for kNone. kNone still gets one box, which BoxAt places at the lower
  // right, and like any fixed place it leaves land_ empty.
  if (map.legend != LegendPlace::kAuto) {
    boxes_ = {BoxAt(map.legend, layout_, frame, top)};
    return;
  }
  // kAuto: all four boxes, with the land under each as the canvas stands at construction.
  for (const LegendPlace corner : kCorners) {
    boxes_.push_back(BoxAt(corner, layout_, frame, top));
    land_.push_back(LandUnder(canvas, boxes_.back(), frame, water));
  }
}

void MapLegend::AfterPaint(const MapCanvas& canvas) {
  // Fixed places need no snapshot; for kAuto each box's samples are stored in Samples' order.
  if (land_.empty()) return;
  painted_.clear();
  for (const Rect& box : boxes_) painted_.push_back(Samples(canvas, box, frame_));
}

Rect MapLegend::Box(const MapCanvas& canvas) const {
  if (land_.empty()) return boxes_.front();
  // Each sample changed since AfterPaint adds one to its box's land; without AfterPaint, painted_
  // is empty and only the construction counts decide. Land 10, 5, 9, 20 picks the lower left, but
  // 6 changed pixels there make 11, and the upper right (9) wins.
  std::vector<long> under = land_;
  for (std::size_t i = 0; i < painted_.size(); ++i) {
    const std::vector<Colour> now = Samples(canvas, boxes_[i], frame_);
    for (std::size_t k = 0; k < now.size(); ++k) under[i] += now[k] != painted_[i][k];
  }
  return Least(boxes_, under);
}

Rect LegendBox(MapCanvas& canvas, const DataMapOverlay& map, const DataMapStyle& style, const PictureSize& frame,
               Colour water, int top) {
  // A temporary legend with no AfterPaint, so only the land under the corners as the canvas is now
  // decides.
  return MapLegend(canvas, map, style, frame, water, top).Box(canvas);
}

void MapLegend::Draw(MapCanvas& canvas) const {
  if (!shown_) return;
  const LegendLayout& l = layout_;
  // The box is chosen again on each Draw, from the canvas as it stands at this call.
  const Rect box = Box(canvas);
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenColour(kBlack);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColour(kWhite);
  canvas.Rectangle(box);
  canvas.SetFontSize(l.points);
  canvas.SetFontColour(kBlack);
  int y = box.top + l.pad;
  for (const std::string& text : l.header) {
    canvas.SetBrushColour(kWhite);
    canvas.TextOut(box.left + l.pad, y, text);
    y += l.line + l.gap;
  }
  for (std::size_t i = 0; i < l.rows.size(); ++i) {
    const int x = box.left + l.pad;
    // The swatch runs from one pixel below the line's top to two above its bottom and is one pixel
    // narrower than `swatch`.
    Swatch(canvas, {x, y + 1, x + l.swatch - 1, y + l.line - 2}, l.colours[i], l.hatched[i]);
    // Swatch leaves the brush in the class colour, so white is set again before each text.
    canvas.SetBrushColour(kWhite);
    canvas.TextOut(x + l.swatch + l.gap, y, l.rows[i]);
    y += l.line + l.gap;
  }
}

}  // namespace kartix
