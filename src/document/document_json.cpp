/*
 * Converts a map document to its JSON text and back, and applies what was read to a live document.
 * Writing builds one nlohmann::json tree from the view, size, options, colours, scale bar,
 * overlays and page. Reading first checks member names, syntax, "format" and "version". It then
 * walks the object with a Reader whose per-section functions fill a fresh DocumentContents, and
 * the caller's contents change only when no fault was found. ApplyContents fits the size factor to
 * what the running document allows and rescales the scale bar to match.
 */
#include "document/document_json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "document/data_map_json.h"
#include "document/json_reader.h"
#include "document/member_names.h"
#include "document/municipal_json.h"
#include "document/picture_size.h"
#include "engine/geodesy.h"
#include "engine/prefectures.h"
#include "text/characters.h"

namespace kartix {

namespace {

// The widest pen a distance circle may have; ReadCircles refuses wider.
constexpr int kWidestPen = 5;

// The label factors as 文字サイズ shows them.
constexpr const char* kFactorTexts[] = {"0.8", "0.9", "1.0", "1.2", "1.5", "2.0"};
// Keeps each text paired with the factor at the same index.
static_assert(std::size(kFactorTexts) == kLabelSizeFactors.size());

// Parsing the matching text writes 1.2 rather than the float widened to double,
// 1.2000000476837158. A factor not in the table is written as that widened value.
Json FactorJson(float factor) {
  for (std::size_t i = 0; i < kLabelSizeFactors.size(); ++i)
    if (kLabelSizeFactors[i] == factor) return Json::parse(kFactorTexts[i]);
  return factor;
}

Json OptionsJson(const DisplayOptions& o) {
  return {{"borders", o.borders},
          {"dotted", o.dotted},
          {"lakes", o.lakes},
          {"small_islands", o.small_islands},
          {"four_islands_only", o.four_islands_only},
          {"centre_mark", o.centre_mark},
          {"graticule", o.graticule},
          {"one_degree", o.one_degree},
          {"scale_bar", o.scale_bar},
          {"data_credit", o.data_credit}};
}

Json OverlaysJson(const Overlays& v) {
  Json prefectures = Json::array();
  // Prefectures are written by name, which ReadHighlights turns back into indices.
  for (int i : v.highlights.selection) prefectures.push_back(std::string(PrefectureName(i)));
  Json paint = Json::array();
  for (const PaintRecord& r : v.paint) paint.push_back({{"x", r.x}, {"y", r.y}, {"colour", Hex(r.colour)}});
  Json rows = Json::array();
  for (const LabelRecord& r : v.labels.rows)
    rows.push_back({{"mark", r.mark}, {"x", r.x}, {"y", r.y}, {"text", r.text}, {"size", r.size}});
  Json sets = Json::array();
  for (const DistanceCircleSet& c : v.circles.sets)
    sets.push_back({{"x", c.centre_x},
                    {"y", c.centre_y},
                    {"interval_km", c.interval_km},
                    {"pen_width", c.pen_width},
                    {"colour", Hex(c.colour)},
                    {"concentric", c.concentric},
                    {"show_distance", c.show_distance},
                    {"show_centre", c.show_centre}});
  const LabelOverlay& l = v.labels;
  return {{"highlights",
           {{"prefectures", prefectures},
            {"fill", Hex(v.highlights.fill)},
            {"border", Hex(v.highlights.border)},
            {"area_only", v.highlights.area_only}}},
          {"paint", paint},
          {"labels",
           {{"shown", l.shown},
            {"colour", Hex(l.colour)},
            {"factor", FactorJson(l.factor)},
            {"fixed", l.fixed},
            {"white_back", l.white_back},
            {"rows", rows}}},
          {"circles", {{"shown", v.circles.display}, {"active", v.circles.active}, {"sets", sets}}},
          {"data_map", DataMapJson(v.data_map)},
          {"municipal", MunicipalJson(v.municipal)}};
}

Json PageJson(const PageSettings& page) {
  return {{"paper", std::string(PaperName(page.paper))},
          {"landscape", page.landscape},
          {"margin_mm", page.margin_mm},
          {"title", page.title},
          {"dpi", page.dpi}};
}

void ReadPage(Reader& r, const Json& j, const JsonPath& path, PageSettings& page) {
  r.Object(j, path,
           std::vector<Field>{{"paper",
                               [&](const Json& v, const JsonPath& p) {
                                 std::string name;
                                 r.Text(v, p, name);
                                 if (r.Failed()) return;
                                 const auto paper = PaperNamed(name);
                                 // Only names PaperNamed knows are taken; the message lists A4,
                                 // A3, B4 and B5.
                                 if (!paper) return r.Fail(p, "\"A4\"，\"A3\"，\"B4\" か \"B5\"");
                                 page.paper = *paper;
                               }},
                              {"landscape", [&](const Json& v, const JsonPath& p) { r.Bool(v, p, page.landscape); }},
                              {"margin_mm",
                               [&](const Json& v, const JsonPath& p) {
                                 // Seeded with the current margin and held to kLeastMargin through
                                 // kMostMargin, so the cast back to int is exact.
                                 std::int64_t mm = page.margin_mm;
                                 r.Integer(v, p, kLeastMargin, kMostMargin, mm);
                                 page.margin_mm = static_cast<int>(mm);
                               }},
                              {"title",
                               [&](const Json& v, const JsonPath& p) {
                                 std::string title;
                                 r.Text(v, p, title);
                                 // Measured with CharacterCount against kLongestTitle; an
                                 // over-long title fails and page.title keeps its value.
                                 if (CharacterCount(title) > kLongestTitle)
                                   return r.Fail(p, std::to_string(kLongestTitle) + " 文字までの文字列");
                                 page.title = std::move(title);
                               }},
                              {"dpi", [&](const Json& v, const JsonPath& p) {
                                 // Held to kLeastDpi through kMostDpi before narrowing to int.
                                 std::int64_t dpi = page.dpi;
                                 r.Integer(v, p, kLeastDpi, kMostDpi, dpi);
                                 page.dpi = static_cast<int>(dpi);
                               }}});
}

// The floor for latitude_factor, under the equator's ratio of about 0.67, so every real latitude
// passes.
constexpr double kLeastLatitudeFactor = 0.5;

void ReadRange(Reader& r, const Json& j, const JsonPath& path, ViewWindow& view) {
  // Read into locals and passed to SetRange only after every check, so a failing range returns
  // before view is touched.
  std::int32_t west = view.west, south = view.south, width = view.width;
  bool factor_given = false;
  double factor = 0;
  r.Object(j, path,
           std::vector<Field>{
               {"west", [&](const Json& v, const JsonPath& p) { r.Int32(v, p, kInt32Min, kInt32Max, west); }},
               {"south", [&](const Json& v, const JsonPath& p) { r.Int32(v, p, kInt32Min, kInt32Max, south); }},
               {"width", [&](const Json& v, const JsonPath& p) { r.Int32(v, p, 1, kMaxWidth, width); }},
               {"latitude_factor", [&](const Json& v, const JsonPath& p) {
                  // A ground ratio: about 0.67 at the equator, 0.85 over
                  // Japan, growing without end toward the poles, where a
                  // range given to kartix-render may lie. Never below the
                  // equator's: a ratio near 0 makes the view's height
                  // endless and its latitudes not numbers.
                  if (!v.is_number() || !(v.get<double>() >= kLeastLatitudeFactor && v.get<double>() < 3.4e38))
                    return r.Fail(p, "0.5 以上の数");
                  factor = v.get<double>();
                  factor_given = true;
                }}});
  // The range's east and north edges are held in 32 bits, as --range asks.
  const auto edge_fits = [&](std::int32_t start, const char* name, const char* edge) {
    // Added in 64 bits so the sum itself cannot overflow: with width 1000, west may be at most
    // kInt32Max − 1000.
    if (std::int64_t{start} + width > kInt32Max)
      r.Fail(At(path, std::string(name)), std::to_string(kInt32Max - width) + " までの整数（width を足した" + edge +
                                              "の端が " + std::to_string(kInt32Max) + " まで）");
  };
  edge_fits(west, "west", "東");
  edge_fits(south, "south", "北");
  if (r.Failed()) return;
  SetRange(view, {west, south, width});
  if (factor_given) {
    // The check above keeps the value below 3.4e38, so the float it becomes stays finite.
    view.latitude_factor = static_cast<float>(factor);
  } else {
    // Runs after SetRange, so the view it is given already holds the range just read.
    InitialLatitudeFactor(view);
  }
}

void ReadSize(Reader& r, const Json& j, const JsonPath& path, DocumentContents& c) {
  // These defaults stand when a member is absent: one base side at reduction 1.
  std::int64_t side = kBaseSide, reduction = 1;
  r.Object(j, path,
           std::vector<Field>{
               {"side",
                [&](const Json& v, const JsonPath& p) { r.Integer(v, p, 1, kBaseSide * kLargestMagnification, side); }},
               {"reduction", [&](const Json& v, const JsonPath& p) { r.Integer(v, p, 1, 5, reduction); }}});
  if (r.Failed()) return;
  const bool known_reduction =
      std::find(std::begin(kReductions), std::end(kReductions), reduction) != std::end(kReductions);
  // The bounds 1 to 5 only limit the integer; the value must also be one of kReductions.
  if (!known_reduction) return r.Fail(At(path, std::string("reduction")), "1，2 か 5");
  // A side the map-size group offers at this reduction for some
  // magnification: 600 / d times 1 to 5.
  const int n = static_cast<int>(side * reduction / kBaseSide);
  if (side * reduction % kBaseSide != 0 || n < 1 || n > kLargestMagnification)
    return r.FailWith(At(path, std::string("side")), "\"size.side\" の " + std::to_string(side) + " は縮小 1/" +
                                                         std::to_string(reduction) + " の地図サイズではありません（" +
                                                         std::to_string(kBaseSide / reduction) + " の 1 から " +
                                                         std::to_string(kLargestMagnification) + " 倍です）");
  // Only side is in the file; the size factor and reduction derived from it are what the contents
  // keep.
  c.size_factor = n;
  c.reduction = static_cast<int>(reduction);
}

void ReadOptions(Reader& r, const Json& j, const JsonPath& path, DisplayOptions& o) {
  // Name-to-member pairs turn the ten flags into fields with one loop, and each handler keeps its
  // own copy of the pointer.
  const std::pair<const char*, bool*> flags[] = {{"borders", &o.borders},
                                                 {"dotted", &o.dotted},
                                                 {"lakes", &o.lakes},
                                                 {"small_islands", &o.small_islands},
                                                 {"four_islands_only", &o.four_islands_only},
                                                 {"centre_mark", &o.centre_mark},
                                                 {"graticule", &o.graticule},
                                                 {"one_degree", &o.one_degree},
                                                 {"scale_bar", &o.scale_bar},
                                                 {"data_credit", &o.data_credit}};
  std::vector<Field> fields;
  for (const auto& [name, flag] : flags)
    fields.push_back({name, [&r, flag = flag](const Json& v, const JsonPath& p) { r.Bool(v, p, *flag); }});
  r.Object(j, path, fields);
}

void ReadColours(Reader& r, const Json& j, const JsonPath& path, DisplayOptions& o) {
  // The four map colours live in DisplayOptions beside the flags but sit in the file's separate
  // "colours" object.
  const std::pair<const char*, Colour*> colours[] = {
      {"water", &o.water}, {"land", &o.land}, {"coast", &o.coast}, {"border", &o.border}};
  std::vector<Field> fields;
  for (const auto& [name, colour] : colours)
    fields.push_back({name, [&r, colour = colour](const Json& v, const JsonPath& p) { r.ColourValue(v, p, *colour); }});
  r.Object(j, path, fields);
}

void ReadHighlights(Reader& r, const Json& j, const JsonPath& path, PrefectureHighlight& h) {
  r.Object(j, path,
           std::vector<Field>{{"prefectures",
                               [&](const Json& v, const JsonPath& p) {
                                 // At most kPrefectureCount names, and a name PrefectureIndex does
                                 // not know fails at its array slot.
                                 r.Array(v, p, kPrefectureCount, "都道府県", [&](const Json& name, const JsonPath& at) {
                                   std::string text;
                                   r.Text(name, at, text);
                                   if (r.Failed()) return;
                                   const auto index = PrefectureIndex(text);
                                   if (!index) return r.Fail(at, "都道府県名（\"長崎県\" など）");
                                   h.selection.push_back(*index);
                                 });
                                 // Kept in index order, each once, as the settings window makes them.
                                 std::sort(h.selection.begin(), h.selection.end());
                                 // Unlike data map values, a repeated prefecture here is dropped
                                 // without a fault: the sort brings copies together and unique
                                 // removes them.
                                 h.selection.erase(std::unique(h.selection.begin(), h.selection.end()),
                                                   h.selection.end());
                               }},
                              {"fill", [&](const Json& v, const JsonPath& p) { r.ColourValue(v, p, h.fill); }},
                              {"border", [&](const Json& v, const JsonPath& p) { r.ColourValue(v, p, h.border); }},
                              {"area_only", [&](const Json& v, const JsonPath& p) { r.Bool(v, p, h.area_only); }}});
}

void ReadPaint(Reader& r, const Json& j, const JsonPath& path, PaintRecords& paint) {
  // Up to kMaxPaintRecords records, with coordinates taking any 32-bit value.
  r.Array(j, path, kMaxPaintRecords, "ペイント", [&](const Json& v, const JsonPath& at) {
    PaintRecord record;
    r.Object(v, at,
             std::vector<Field>{
                 {"x", [&](const Json& x, const JsonPath& p) { r.Int32(x, p, kInt32Min, kInt32Max, record.x); }},
                 {"y", [&](const Json& y, const JsonPath& p) { r.Int32(y, p, kInt32Min, kInt32Max, record.y); }},
                 {"colour", [&](const Json& c, const JsonPath& p) { r.ColourValue(c, p, record.colour); }}});
    paint.push_back(record);
  });
}

void ReadLabels(Reader& r, const Json& j, const JsonPath& path, LabelOverlay& l) {
  r.Object(j, path,
           std::vector<Field>{
               {"shown", [&](const Json& v, const JsonPath& p) { r.Bool(v, p, l.shown); }},
               {"colour", [&](const Json& v, const JsonPath& p) { r.ColourValue(v, p, l.colour); }},
               {"factor",
                [&](const Json& v, const JsonPath& p) {
                  // Compared within 1e-6 because the JSON number arrives as a double: 1.2 differs
                  // from the float 1.2f by about 5e-8 and still matches. A non-number takes the
                  // end iterator and fails.
                  const auto* match = v.is_number()
                                          ? std::find_if(kLabelSizeFactors.begin(), kLabelSizeFactors.end(),
                                                         [&](float f) { return std::abs(v.get<double>() - f) < 1e-6; })
                                          : kLabelSizeFactors.end();
                  if (match == kLabelSizeFactors.end()) return r.Fail(p, "0.8，0.9，1.0，1.2，1.5 か 2.0");
                  l.factor = *match;
                }},
               {"fixed", [&](const Json& v, const JsonPath& p) { r.Bool(v, p, l.fixed); }},
               {"white_back", [&](const Json& v, const JsonPath& p) { r.Bool(v, p, l.white_back); }},
               {"rows", [&](const Json& v, const JsonPath& p) {
                  // At most kMaxLabels rows, with every cell read as text through the same
                  // pair-loop pattern as ReadOptions.
                  r.Array(v, p, kMaxLabels, "ラベル", [&](const Json& row, const JsonPath& at) {
                    LabelRecord record;
                    std::vector<Field> cells;
                    for (const auto& [name, cell] :
                         {std::pair{"mark", &record.mark}, std::pair{"x", &record.x}, std::pair{"y", &record.y},
                          std::pair{"text", &record.text}, std::pair{"size", &record.size}})
                      cells.push_back(
                          {name, [&r, cell = cell](const Json& c, const JsonPath& cp) { r.Text(c, cp, *cell); }});
                    r.Object(row, at, cells);
                    l.rows.push_back(std::move(record));
                  });
                }}});
}

void ReadCircles(Reader& r, const Json& j, const JsonPath& path, CircleOverlay& circles) {
  r.Object(j, path,
           std::vector<Field>{
               {"shown", [&](const Json& v, const JsonPath& p) { r.Bool(v, p, circles.display); }},
               {"active", [&](const Json& v, const JsonPath& p) { r.Bool(v, p, circles.active); }},
               {"sets", [&](const Json& v, const JsonPath& p) {
                  // At most kMaxCircleSets. interval_km must be at least 1 and pen_width 1 through
                  // kWidestPen.
                  r.Array(v, p, kMaxCircleSets, "距離円", [&](const Json& set, const JsonPath& at) {
                    DistanceCircleSet c;
                    r.Object(
                        set, at,
                        std::vector<Field>{
                            {"x", [&](const Json& x,
                                      const JsonPath& q) { r.Int32(x, q, kInt32Min, kInt32Max, c.centre_x); }},
                            {"y", [&](const Json& y,
                                      const JsonPath& q) { r.Int32(y, q, kInt32Min, kInt32Max, c.centre_y); }},
                            {"interval_km",
                             [&](const Json& k, const JsonPath& q) { r.Int32(k, q, 1, kInt32Max, c.interval_km); }},
                            {"pen_width",
                             [&](const Json& w, const JsonPath& q) { r.Int32(w, q, 1, kWidestPen, c.pen_width); }},
                            {"colour", [&](const Json& k, const JsonPath& q) { r.ColourValue(k, q, c.colour); }},
                            {"concentric", [&](const Json& b, const JsonPath& q) { r.Bool(b, q, c.concentric); }},
                            {"show_distance", [&](const Json& b, const JsonPath& q) { r.Bool(b, q, c.show_distance); }},
                            {"show_centre", [&](const Json& b, const JsonPath& q) { r.Bool(b, q, c.show_centre); }}});
                    circles.sets.push_back(c);
                  });
                }}});
}

// The line and column of a syntax error, and what is wrong there in the
// program's words (the parser's own are English and may quote a piece of a
// character).
std::string SyntaxError(std::string_view text, const Json::parse_error& e) {
  // Steps back one byte from the parser's position, keeping 0 at 0, before PositionAt turns it
  // into a line and column.
  const TextPosition at = PositionAt(text, e.byte > 0 ? e.byte - 1 : 0);
  const std::string detail = e.what();
  // Picks the reason by searching the parser's English message; the first match wins, and anything
  // else gets the general reason.
  const char* why = detail.find("unexpected end of input") != std::string::npos ? "途中で終わっています"
                    : detail.find("UTF-8") != std::string::npos || detail.find("utf-8") != std::string::npos
                        ? "UTF-8 でない文字があります"
                    : detail.find("control character") != std::string::npos ? "文字列の中に制御文字があります"
                                                                            : "JSON の書き方になっていません";
  return std::to_string(at.line) + " 行 " + std::to_string(at.column) + " 列: JSON として読めません（" + why + "）";
}

}  // namespace

std::string DocumentJson(const MapDocument& d, float drawn_from_factor) {
  char factor[32];
  // %.9g gives nine significant digits, enough for any float to come back unchanged.
  std::snprintf(factor, sizeof factor, "%.9g", static_cast<double>(drawn_from_factor));
  Json j = {{"format", kDocumentFormat},
            {"version", kDocumentVersion},
            {"range",
             {{"west", d.view.west},
              {"south", d.view.south},
              {"width", d.view.width},
              // Nine digits give the float back exactly. At a pole the
              // factor is no number, written as null (which reading refuses).
              {"latitude_factor", std::isfinite(drawn_from_factor) ? Json::parse(factor) : Json(nullptr)}}},
            {"size", {{"side", d.size.width}, {"reduction", d.size.reduction}}},
            {"options", OptionsJson(d.options)},
            {"colours",
             {{"water", Hex(d.options.water)},
              {"land", Hex(d.options.land)},
              {"coast", Hex(d.options.coast)},
              {"border", Hex(d.options.border)}}},
            {"scale_bar", {{"x", d.scale_bar.x}, {"y", d.scale_bar.y}}}};
  // Merges the overlay sections in at the top level beside range and size rather than under one
  // member.
  j.update(OverlaysJson(d.overlays));
  j["page"] = PageJson(d.page);
  // Two-space indentation with a final newline.
  return j.dump(2) + "\n";
}

DocumentParse ParseDocumentJson(std::string_view text, DocumentContents& out) {
  DocumentParse result;
  Json j;
  // The member-name check runs on the raw text before parsing, and any error it gives ends the
  // read.
  if (result.error = CheckMemberNames(text); !result.error.empty()) return result;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    result.error = SyntaxError(text, e);
    return result;
  } catch (const Json::exception&) {
    // A number past what a double holds: the parser gives no place for it.
    result.error = "JSON として読めません（大きすぎる数があります）";
    return result;
  }
  Reader r(text);
  // Checked before any field, so a JSON file of another kind gets this one message rather than
  // faults about its members.
  if (!j.is_object() || !j.contains("format") || j["format"] != kDocumentFormat) {
    result.error = "Kartix の地図ファイルではありません（\"format\": \"kartix-map\" がありません）";
    return result;
  }
  // Reported through the Reader so the message takes the usual place-and-expectation form for
  // "version".
  if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<std::int64_t>() < 1) {
    r.Fail({std::string("version")}, "1 以上の整数");
    result.error = r.Error();
    return result;
  }
  // A version above kDocumentVersion is refused outright rather than read in part; versions up to
  // it go on.
  if (const std::int64_t version = j["version"].get<std::int64_t>(); version > kDocumentVersion) {
    result.error = "この地図ファイルは新しい版の Kartix で保存されています（version " + std::to_string(version) +
                   "）．この Kartix が開けるのは version " + std::to_string(kDocumentVersion) + " までです";
    return result;
  }
  DocumentContents c;
  // The fresh contents get the initial latitude factor first, so it stands if the file has no
  // "range".
  InitialLatitudeFactor(c.view);
  // format and version were checked above; their handlers do nothing and only list them among the
  // members read here.
  r.Object(
      j, {},
      std::vector<Field>{
          {"format", [](const Json&, const JsonPath&) {}},
          {"version", [](const Json&, const JsonPath&) {}},
          {"range", [&](const Json& v, const JsonPath& p) { ReadRange(r, v, p, c.view); }},
          {"size", [&](const Json& v, const JsonPath& p) { ReadSize(r, v, p, c); }},
          {"options", [&](const Json& v, const JsonPath& p) { ReadOptions(r, v, p, c.options); }},
          {"colours", [&](const Json& v, const JsonPath& p) { ReadColours(r, v, p, c.options); }},
          {"scale_bar",
           [&](const Json& v, const JsonPath& p) {
             r.Object(v, p,
                      std::vector<Field>{{"x",
                                          [&](const Json& x, const JsonPath& q) {
                                            std::int64_t value = c.scale_bar.x;
                                            r.Integer(x, q, -kFarthestScaleBar, kFarthestScaleBar, value);
                                            c.scale_bar.x = static_cast<int>(value);
                                          }},
                                         {"y", [&](const Json& y, const JsonPath& q) {
                                            std::int64_t value = c.scale_bar.y;
                                            r.Integer(y, q, -kFarthestScaleBar, kFarthestScaleBar, value);
                                            c.scale_bar.y = static_cast<int>(value);
                                          }}});
           }},
          {"highlights", [&](const Json& v, const JsonPath& p) { ReadHighlights(r, v, p, c.overlays.highlights); }},
          {"paint", [&](const Json& v, const JsonPath& p) { ReadPaint(r, v, p, c.overlays.paint); }},
          {"labels", [&](const Json& v, const JsonPath& p) { ReadLabels(r, v, p, c.overlays.labels); }},
          {"circles", [&](const Json& v, const JsonPath& p) { ReadCircles(r, v, p, c.overlays.circles); }},
          {"data_map", [&](const Json& v, const JsonPath& p) { ReadDataMap(r, v, p, c.overlays.data_map); }},
          {"page", [&](const Json& v, const JsonPath& p) { ReadPage(r, v, p, c.page); }},
          {"municipal", [&](const Json& v, const JsonPath& p) { ReadMunicipal(r, v, p, c.overlays.municipal); }}});
  // On any fault, out is left as the caller had it.
  if (r.Failed()) {
    result.error = r.Error();
    return result;
  }
  if (!r.Unknown().empty()) {
    result.warning = "この版の Kartix が知らない項目を読み飛ばしました:";
    // At most ten unknown names are listed: with 13, ten are named and " ほか 3 項目" follows.
    for (std::size_t i = 0; i < r.Unknown().size() && i < 10; ++i) result.warning += " " + ShownName(r.Unknown()[i]);
    if (r.Unknown().size() > 10) result.warning += " ほか " + std::to_string(r.Unknown().size() - 10) + " 項目";
  }
  // Moved into out only after every check has passed.
  out = std::move(c);
  return result;
}

Applied ApplyContents(MapDocument& d, const DocumentContents& c) {
  Applied applied;
  const int m = d.size.max_magnification;
  int n = c.size_factor;
  // Sizes 1 and 2 and the run's own largest magnification m are kept. Any other factor becomes m
  // if above it and 2 if below. With m = 4, a file's 5 becomes 4 and its 3 becomes 2, and
  // size_fitted tells the caller.
  if (n > 2 && n != m) {
    n = n > m ? m : 2;  // the largest size factor of the run below the file's
    applied.size_fitted = true;
  }
  // The file's picture scale, from its own factor and reduction, for the scale bar's ratio below.
  const float file_scale = static_cast<float>(c.size_factor) / static_cast<float>(c.reduction);
  // Saved before SetPictureSize replaces the current scale.
  d.size.previous_scale = d.size.scale;
  SetPictureSize(d, n, c.reduction);
  d.view = c.view;
  d.options = c.options;
  // The municipal map data is held aside and put back after the overlays are copied, so the
  // document keeps the map it already had, whatever the contents carried.
  std::shared_ptr<const MunicipalMap> municipal_map = std::move(d.overlays.municipal.map);
  d.overlays = c.overlays;
  d.overlays.municipal.map = std::move(municipal_map);  // the same map data
  d.page = c.page;
  // The bar where the file puts it, moved in proportion when the picture
  // could not keep its size.
  const long double ratio = static_cast<long double>(d.size.scale) / file_scale;
  // Scaled in long double and truncated toward zero. If the applied scale is 4 against the file's
  // 5, a bar at x = 500 moves to 400.
  d.scale_bar = {static_cast<int>(c.scale_bar.x * ratio), static_cast<int>(c.scale_bar.y * ratio)};
  // side reports the width SetPictureSize set, which may differ from the file's side when the size
  // was fitted.
  applied.side = d.size.width;
  return applied;
}

DocumentContents NewDocumentContents() {
  MapDocument d;
  // A default document after ClearDocument, so new contents match what clearing sets.
  ClearDocument(d);
  return ContentsOf(d);
}

DocumentContents ContentsOf(const MapDocument& d) {
  // The initialiser order must follow DocumentContents' members; the size factor and reduction are
  // taken from d.size.
  return {d.view, d.size.size_factor, d.size.reduction, d.options, d.scale_bar, d.overlays, d.page};
}

}  // namespace kartix
