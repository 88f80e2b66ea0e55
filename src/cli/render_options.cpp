/*
 * Parses kartix-render's arguments into RenderOptions, starting from a document's contents so that
 * each option changes that document. Switches set booleans through tables of pointers, and each
 * option with a value is checked, accepted only once, and stored in the document or the options.
 * The circle centres and the prefecture border are applied after the loop, because they depend on
 * options that may come after them. The map size is then checked against the magnification, the
 * scale bar is moved in proportion, and combinations that cannot be written are refused.
 * MapFileArgument finds --map before this parse, using the same rule for which words are values.
 */
#include "cli/render_options.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <climits>
#include <functional>
#include <map>
#include <set>

#include "cli/colour_option.h"
#include "document/picture_size.h"
#include "engine/prefectures.h"
#include "text/characters.h"

namespace kartix {

// Printed for --help and after a usage error; the ranges and defaults it states mirror the checks
// in ParseRenderOptions, so a change to one needs the other.
const char* const kRenderUsage =
    "usage: kartix-render [options] [-o FILE]\n"
    "  -o FILE                   write the map picture as the program's save does (no centre mark;\n"
    "                            a large picture's tiles drawn as one); format by extension: .png,\n"
    "                            .jpg or .jpeg, .bmp, .svg or .pdf (vectors: a group per layer in\n"
    "                            SVG, areas named, texts as text, the PDF's font embedded)\n"
    "  --data DIR                map data folder (default: data/ here, else the installed data)\n"
    "  --max-magnification M     2..5, default 4; the raster is 600xM pixels square\n"
    "  --size N                  picture side: (600/d)xn with d in 1,2,5 and n in 1,2,M; default 600\n"
    "  --range standard | whole | WEST,SOUTH,WIDTH   map units, height = width; default standard\n"
    "  --redraws N               redraws before output, default 2 (as after start-up)\n"
    "  --water C --land C --coast C --border C      colours as 0xBBGGRR hex\n"
    "  --borders --dotted --no-lakes --no-small-islands --four-islands --centre\n"
    "  --graticule --one-degree --scale-bar --scale-bar-at X,Y (draws the bar there) --no-notice\n"
    "  --select X0,Y0,X1,Y1      after the redraws, select a range as a drag on the map from\n"
    "                            pixel (X0,Y0) to (X1,Y1) does it; may be given again\n"
    "  --prefectures LIST        highlight prefectures: indices 0..46 or names (長崎県), by commas\n"
    "  --highlight C             their fill colour, default 0x00FFFF (yellow)\n"
    "  --prefecture-border C|none  their outline colour, default 0x000000; none: the fill colour\n"
    "  --area-only               the highlighted prefectures (and municipalities) alone (県域のみ)\n"
    "  --municipal-borders       the municipal boundaries (市区町村界)\n"
    "  --municipal-border-colour C  their colour, default 0xA0A0A0\n"
    "  --municipal-border-style solid|dotted   default solid\n"
    "  --ward-borders shown|faint|hidden   the lines between wards of a city, default shown\n"
    "  --merge-wards             a designated city as one municipality (市でまとめる)\n"
    "  --municipalities LIST     highlight municipalities: 5-digit codes or names (東京都府中市,\n"
    "                            横浜市鶴見区; a city name takes all its wards), by commas; in the\n"
    "                            --highlight colour\n"
    "  --list-municipalities [PREFECTURE]   print code, prefecture and name, one a line\n"
    "  --paint FILE              a paint file (.pnt) replayed on every redraw, as 読込 reads it\n"
    "  --labels FILE             a label file (.lbl) drawn as the label table draws it\n"
    "  --label-factor F          文字サイズ: 0.8, 0.9, 1.0, 1.2, 1.5 or 2.0; default 1.0\n"
    "  --label-fixed --label-white-back   固定 and 白抜き\n"
    "  --label-colour C          default 0x800000 (navy)\n"
    "  --circle X,Y              a distance-circle centre in map units; may be given again\n"
    "  --circle-interval KM      the rings' radius and spacing, default 100\n"
    "  --circle-width N          1..5, default 1   --circle-colour C   default 0x0000FF (red)\n"
    "  --concentric --no-circle-centre --no-circle-distance\n"
    "  --page A4|A3|B4|B5        -o writes a print page: the map framed, --title above it, below it a\n"
    "                            scale bar with the scale on paper (1:2,500,000) and the full credit;\n"
    "                            .pdf in vectors, .png/.jpg/.bmp at --dpi\n"
    "  --landscape --margin MM --title TEXT --dpi N   the page: across, margins 5..50 mm (default\n"
    "                            15), a title, 72..600 dots per inch for a picture (default 300)\n"
    "  --readouts                print the map-constants rows, one \"caption<TAB>value\" line each\n"
    "  --map FILE                draw a map document (.kartix); the other options change it, and\n"
    "                            --redraws defaults to 1, as the program shows a document it opens\n"
    "  --save-map FILE           write the document the options describe as a .kartix file\n"
    "  --choropleth FILE         a data map: the prefectures, or the municipalities, coloured by a table\n"
    "                            of values (CSV or tab-separated, UTF-8 or CP932, a header row; keys\n"
    "                            by code or name, 東京都府中市); every bad line is told\n"
    "  --key COLUMN --value COLUMN   header names or positions, default 1 and 2\n"
    "  --classes N               2..9, default 5   --method quantile|equal|jenks|manual\n"
    "  --breaks B1,B2,...        the classes' upper bounds but the last (manual)\n"
    "  --palette NAME            a ColorBrewer scheme, default Blues   --reverse\n"
    "  --no-data-colour C        default 0xD0D0D0   --hatch-no-data\n"
    "  --legend auto|lower-right|lower-left|upper-right|upper-left|none   default auto\n"
    "  --legend-title TEXT --legend-unit TEXT --legend-counts\n"
    "Each option is given once, except --select and --circle; a FILE that starts with - is written ./-NAME.\n";

namespace {

// from_chars takes only decimal digits with an optional leading minus, and the whole string must
// be used, so "", "12a", "+3" and " 3" fail, and so does a number outside long long.
bool ParseInt(const std::string& s, long long& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

// Guards the casts to std::int32_t below.
bool InInt32(long long v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Splits at every comma and needs exactly count integers, so an empty field, as in "1,,2" or
// "1,2,", fails, and "10,20" fails when count is 3.
bool ParseInts(const std::string& s, std::size_t count, std::vector<long long>& out) {
  out.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = s.find(',', start);
    long long v;
    // With no comma left, the substring runs to the end of s.
    if (!ParseInt(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start), v)) return false;
    out.push_back(v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out.size() == count;
}

// Indices or names, each once, in index order as the settings window's OK
// takes its boxes.
bool ParsePrefectures(const std::string& list, std::vector<int>& out) {
  // One flag per prefecture, so an index and a name for the same prefecture count once, and
  // reading the flags in order gives the list sorted.
  std::array<bool, kPrefectureCount> chosen{};
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    long long index;
    // Digits only: "-0" or "+1" is no index.
    const bool digits = !item.empty() && item.find_first_not_of("0123456789") == std::string::npos;
    // The digit test runs first so that no negative number reaches the array; a number of
    // kPrefectureCount or more is not an index and is tried as a name instead.
    if (digits && ParseInt(item, index) && index < kPrefectureCount)
      chosen[index] = true;
    else if (const auto named = PrefectureIndex(item))
      chosen[*named] = true;
    else
      return false;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // out is replaced only once every item has been accepted, so a bad list leaves the selection
  // that was there before.
  out.clear();
  for (int i = 0; i < kPrefectureCount; ++i)
    if (chosen[i]) out.push_back(i);
  return true;
}

// The options that take no value (--list-municipalities takes one when it
// does not start with -).
const std::set<std::string, std::less<>> kSwitches = {"--borders",
                                                      "--dotted",
                                                      "--four-islands",
                                                      "--centre",
                                                      "--graticule",
                                                      "--one-degree",
                                                      "--scale-bar",
                                                      "--readouts",
                                                      "--help",
                                                      "--area-only",
                                                      "--label-fixed",
                                                      "--label-white-back",
                                                      "--concentric",
                                                      "--reverse",
                                                      "--hatch-no-data",
                                                      "--legend-counts",
                                                      "--municipal-borders",
                                                      "--merge-wards",
                                                      "--landscape",
                                                      "--no-lakes",
                                                      "--no-small-islands",
                                                      "--no-notice",
                                                      "--no-circle-centre",
                                                      "--no-circle-distance"};

// Whether args[i] is an option's value rather than an option: after an
// option that takes one.
bool TakesValue(const std::string& option, const std::string& next) {
  // Takes the next word only when it does not start with -, as ParseRenderOptions does.
  if (option == "--list-municipalities") return !next.starts_with("-");
  // Any other word starting with - that is not a switch, known option or not, is taken to consume
  // the word after it; a plain word consumes none.
  return option.starts_with("-") && !kSwitches.contains(option);
}

}  // namespace

// Used before the full parse, because the document read from --map becomes the base that the other
// options change.
std::optional<std::string> MapFileArgument(const std::vector<std::string>& args) {
  // Read as the options are, so that a value that looks like --map (a
  // title, say) is not taken for it.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    // The loop stops before the last word, so a --map with no value after it is not found here and
    // the full parse reports the missing value; a second --map is left for the full parse to
    // refuse as given twice.
    if (args[i] == "--map") return args[i + 1];
    // Skipping the value keeps this scan in step with ParseRenderOptions.
    if (TakesValue(args[i], args[i + 1])) ++i;
  }
  return std::nullopt;
}

// Returns nothing with error set at the first bad argument; nothing is kept from a failed parse.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args, std::string& error,
                                                const DocumentContents& base) {
  RenderOptions o;
  // Every field starts as the base document had it, so an option left out keeps the --map
  // document's setting rather than a default.
  o.document = base;
  // References into o.document, so the tables and branches below write straight into the options
  // returned.
  DisplayOptions& d = o.document.options;
  PrefectureHighlight& highlights = o.document.overlays.highlights;
  MunicipalOverlay& municipal = o.document.overlays.municipal;
  LabelOverlay& labels = o.document.overlays.labels;
  DataMapOverlay& data_map = o.document.overlays.data_map;
  DistanceCircleSet circle_style;  // the options every --circle centre takes
  std::vector<MapPoint> circle_centres;
  // Switches are applied in argument order and, unlike options with a value, are not checked for
  // repeats; no option turns one of these back off.
  const std::map<std::string, bool*> flags = {{"--borders", &d.borders},
                                              {"--dotted", &d.dotted},
                                              {"--four-islands", &d.four_islands_only},
                                              {"--centre", &d.centre_mark},
                                              {"--graticule", &d.graticule},
                                              {"--one-degree", &d.one_degree},
                                              {"--scale-bar", &d.scale_bar},
                                              {"--readouts", &o.readouts},
                                              {"--help", &o.help},
                                              {"--area-only", &highlights.area_only},
                                              {"--label-fixed", &labels.fixed},
                                              {"--label-white-back", &labels.white_back},
                                              {"--concentric", &circle_style.concentric},
                                              {"--reverse", &data_map.reversed},
                                              {"--hatch-no-data", &data_map.hatch_no_data},
                                              {"--legend-counts", &data_map.counts},
                                              {"--municipal-borders", &municipal.borders},
                                              {"--merge-wards", &municipal.merge_wards},
                                              {"--landscape", &o.document.page.landscape}};
  // These switches set their field to false, turning off what is on by default or in the base
  // document.
  const std::map<std::string, bool*> off_flags = {{"--no-lakes", &d.lakes},
                                                  {"--no-small-islands", &d.small_islands},
                                                  {"--no-notice", &d.data_credit},
                                                  {"--no-circle-centre", &circle_style.show_centre},
                                                  {"--no-circle-distance", &circle_style.show_distance}};
  const std::map<std::string, Colour*> colours = {{"--water", &d.water},
                                                  {"--land", &d.land},
                                                  {"--coast", &d.coast},
                                                  {"--border", &d.border},
                                                  {"--highlight", &highlights.fill},
                                                  {"--label-colour", &labels.colour},
                                                  {"--circle-colour", &circle_style.colour},
                                                  {"--municipal-border-colour", &municipal.border}};
  // In debug builds, checks that each switch is also in kSwitches; one missing there would make
  // TakesValue and MapFileArgument take the word after it for a value.
  for ([[maybe_unused]] const auto& [name, value] : flags) assert(kSwitches.contains(name));
  for ([[maybe_unused]] const auto& [name, value] : off_flags) assert(kSwitches.contains(name));
  // Applied after the loop, where the size check needs both together with the document's size
  // factor.
  std::optional<int> size, magnification;
  std::optional<Colour> prefecture_border;
  // Resolved after the loop, because none means the fill colour and --highlight may come after
  // --prefecture-border.
  bool no_prefecture_border = false;
  std::set<std::string> given;  // the options with a value seen so far

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
      // 県域のみ takes the chosen municipalities alone as well.
      if (a == "--area-only") municipal.area_only = true;
      continue;
    }
    if (auto f = off_flags.find(a); f != off_flags.end()) {
      *f->second = false;
      continue;
    }
    // Its prefecture may be left out.
    if (a == "--list-municipalities") {
      // This option returns before the check against given below, so a repeat of it is caught
      // here.
      if (o.list_municipalities) {
        error = "--list-municipalities was given before; each option is given once, except --select and --circle";
        return std::nullopt;
      }
      // With no word after it, or one starting with -, the value is empty, e.g.
      // "--list-municipalities -o x.png" takes "" and leaves -o to be read next.
      o.list_municipalities = i + 1 < args.size() && !args[i + 1].starts_with("-") ? args[++i] : "";
      continue;
    }
    // Every value has already been consumed by ++i, so a plain word here belongs to no option.
    if (a.rfind("-", 0) != 0) {
      error = "unexpected argument: " + a;
      return std::nullopt;
    }
    // An option at the end with no value after it, known or not, is reported here.
    if (i + 1 >= args.size()) {
      error = "unknown option or missing value: " + a;
      return std::nullopt;
    }
    // Consuming the value here makes the loop go on after it.
    const std::string& v = args[++i];
    // Returning std::nullopt lets each check below end the parse as return bad(...).
    auto bad = [&](const std::string& why) {
      error = "bad value for " + a + ": '" + v + "' (" + why + ")";
      return std::nullopt;
    };
    // One value each: a second one would silently replace the first.
    if (a != "--select" && a != "--circle" && !given.insert(a).second)
      return bad(a + " was given before; each option is given once, except --select and --circle");
    // "--paint -o map.png" lacks the paint file; it never names a file "-o".
    const bool names_a_file = a == "-o" || a == "--paint" || a == "--labels" || a == "--data" || a == "--map" ||
                              a == "--save-map" || a == "--choropleth";
    // A name starting with - is refused; ./-NAME does not start with -, so it passes.
    if (names_a_file && v.starts_with("-"))
      return bad("a file name, not an option; write ./" + v + " for a file of that name");
    // Scratch values for the branches below; ParseInts clears n each time.
    std::vector<long long> n;
    long long value;
    std::string why;
    // The data-map options come first; a known one with a bad value has set why, and an unknown
    // one falls through to the branches below.
    if (ParseDataMapOption(a, v, o.data_map, data_map, why)) {
      if (!why.empty()) return bad(why);
    } else if (auto c = colours.find(a); c != colours.end()) {
      // The table sends each colour option to its field in the document.
      if (!ParseColour(v, *c->second)) return bad("a colour is 0xBBGGRR in hex");
    } else if (a == "-o") {
      // FormatFromExtension sees a name made only of an extension, such as ".png", as having no
      // extension; putting "x" before it gives "x.png", which has one, so that name is refused as
      // lacking a stem.
      const std::filesystem::path name = std::filesystem::path(v).filename();
      if (name.string().starts_with(".") && FormatFromExtension("x" + name.string()))
        return bad("the file needs a name before its extension");
      // The format comes from the extension of the whole path; any other extension is refused.
      const auto format = FormatFromExtension(v);
      if (!format) return bad("the name must end in .png, .jpg, .jpeg, .bmp, .svg or .pdf");
      o.output = v;
      o.format = *format;
    } else if (a == "--map") {
      o.map_file = v;
    } else if (a == "--save-map") {
      o.save_map = v;
    } else if (a == "--circle") {
      // Exactly two integers, each in int32 range, because both are cast to std::int32_t.
      if (!ParseInts(v, 2, n) || n[0] < INT32_MIN || n[0] > INT32_MAX || n[1] < INT32_MIN || n[1] > INT32_MAX)
        return bad("X,Y in map units");
      // Circles already in the base document count as well, so the document's sets and the new
      // centres together stop at kMaxCircleSets; each centre is checked as it comes, so an
      // equality test is enough.
      if (base.overlays.circles.sets.size() + circle_centres.size() == kMaxCircleSets)
        return bad("at most 120 centres");
      circle_centres.push_back({static_cast<std::int32_t>(n[0]), static_cast<std::int32_t>(n[1])});
    } else if (a == "--circle-interval") {
      // Bounded at 100000 before the cast to std::int32_t.
      if (!ParseInt(v, value) || value < 1 || value > 100000) return bad("a radius of 1 km or more");
      circle_style.interval_km = static_cast<std::int32_t>(value);
    } else if (a == "--circle-width") {
      if (!ParseInt(v, value) || value < 1 || value > 5) return bad("1 to 5");
      circle_style.pen_width = static_cast<std::int32_t>(value);
    } else if (a == "--labels") {
      o.label_file = v;
    } else if (a == "--label-factor") {
      // The value must match one of these texts exactly, so "1" or "1.00" fails; the text's
      // position picks the factor at the same position in kLabelSizeFactors, so the two lists must
      // keep the same order.
      const char* const names[] = {"0.8", "0.9", "1.0", "1.2", "1.5", "2.0"};
      const auto* found = std::find(std::begin(names), std::end(names), v);
      if (found == std::end(names)) return bad("0.8, 0.9, 1.0, 1.2, 1.5 or 2.0");
      labels.factor = kLabelSizeFactors[found - std::begin(names)];
    } else if (a == "--paint") {
      o.paint_file = v;
    } else if (a == "--data") {
      o.data_folder = v;
    } else if (a == "--max-magnification") {
      if (!ParseInt(v, value) || value < 2 || value > 5) return bad("2 to 5");
      magnification = static_cast<int>(value);
    } else if (a == "--size") {
      // Only a rough bound; whether the side suits the magnification is checked after the loop by
      // SizeChoiceFor.
      if (!ParseInt(v, value) || value <= 0 || value > 3000) return bad("a picture size in pixels");
      size = static_cast<int>(value);
    } else if (a == "--range") {
      Range range;
      if (v == "standard") {
        range = kStandardRange;
      } else if (v == "whole") {
        range = kWholeArea;
      } else if (ParseInts(v, 3, n) && InInt32(n[0]) && InInt32(n[1]) && n[2] > 0 && n[2] <= kMaxWidth &&
                 n[0] + n[2] <= INT32_MAX && n[1] + n[2] <= INT32_MAX) {  // each sum of two int32 fits
        range = {static_cast<std::int32_t>(n[0]), static_cast<std::int32_t>(n[1]), static_cast<std::int32_t>(n[2])};
      } else {
        return bad("standard, whole or WEST,SOUTH,WIDTH in map units with WIDTH 1 to 4000000");
      }
      // The view is set as soon as the range is read; --range is accepted only once.
      SetRange(o.document.view, range);
    } else if (a == "--redraws") {
      if (!ParseInt(v, value) || value < 1 || value > 1000) return bad("1 to 1000");
      o.redraws = static_cast<int>(value);
    } else if (a == "--prefectures") {
      // The list replaces the base document's highlighted prefectures rather than adding to them.
      if (!ParsePrefectures(v, highlights.selection))
        return bad("indices 0 to 46 or prefecture names such as 長崎県, separated by commas");
    } else if (a == "--prefecture-border") {
      Colour c;
      if (v == "none")
        no_prefecture_border = true;
      else if (ParseColour(v, c))
        prefecture_border = c, no_prefecture_border = false;
      else
        return bad("a colour as 0xBBGGRR in hex, or none");
    } else if (a == "--page") {
      // Sets the paper and turns page output on, so -o writes a print page instead of the map
      // picture.
      const auto paper = PaperNamed(v);
      if (!paper) return bad("A4, A3, B4 or B5");
      o.document.page.paper = *paper;
      o.page = true;
    } else if (a == "--margin") {
      if (!ParseInt(v, value) || value < kLeastMargin || value > kMostMargin) return bad("5 to 50 millimetres");
      o.document.page.margin_mm = static_cast<int>(value);
    } else if (a == "--title") {
      // Counted in characters, not bytes, so a Japanese title of kLongestTitle characters passes
      // although its UTF-8 takes more bytes.
      if (CharacterCount(v) > kLongestTitle) return bad("at most " + std::to_string(kLongestTitle) + " characters");
      o.document.page.title = v;
    } else if (a == "--dpi") {
      if (!ParseInt(v, value) || value < kLeastDpi || value > kMostDpi) return bad("72 to 600 dots per inch");
      o.document.page.dpi = static_cast<int>(value);
    } else if (a == "--municipalities") {
      // Kept as text; ApplyMunicipalOptions matches it once the municipal map is loaded.
      o.municipalities = v;
    } else if (a == "--municipal-border-style") {
      if (v != "solid" && v != "dotted") return bad("solid or dotted");
      municipal.dotted = v == "dotted";
    } else if (a == "--ward-borders") {
      if (v == "shown")
        municipal.wards = WardBorders::kShown;
      else if (v == "faint")
        municipal.wards = WardBorders::kFaint;
      else if (v == "hidden")
        municipal.wards = WardBorders::kHidden;
      else
        return bad("shown, faint or hidden");
    } else if (a == "--select") {
      // A wide bound that keeps the four values within int; points off the picture are allowed.
      auto pixel = [](long long v) { return v >= -100000 && v <= 100000; };
      if (!ParseInts(v, 4, n) || !pixel(n[0]) || !pixel(n[1]) || !pixel(n[2]) || !pixel(n[3]))
        return bad("X0,Y0,X1,Y1 in pixels");
      o.selections.push_back(
          {{static_cast<int>(n[0]), static_cast<int>(n[1])}, {static_cast<int>(n[2]), static_cast<int>(n[3])}});
    } else if (a == "--scale-bar-at") {
      // Bounded by kFarthestScaleBar before the cast to int.
      const auto near = [](long long v) { return v >= -kFarthestScaleBar && v <= kFarthestScaleBar; };
      if (!ParseInts(v, 2, n) || !near(n[0]) || !near(n[1])) return bad("X,Y in pixels");
      o.document.scale_bar = {static_cast<int>(n[0]), static_cast<int>(n[1])};
      d.scale_bar = true;  // a place for the bar draws it
    } else {
      // Reached by a word starting with - that has a value after it but matches no option.
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  // --prefecture-border is given at most once, so at most one of these applies; with none, the
  // outline takes the final fill, even from a --highlight given later; with neither, the base
  // document's border stays.
  if (prefecture_border) highlights.border = *prefecture_border;
  if (no_prefecture_border) highlights.border = highlights.fill;
  // Each centre takes the style options wherever they stood among the arguments, e.g. "--circle
  // 1,2 --circle-width 3" still draws at width 3.
  for (const MapPoint& centre : circle_centres) {
    DistanceCircleSet set = circle_style;
    set.centre_x = centre.x;
    set.centre_y = centre.y;
    o.document.overlays.circles.sets.push_back(set);
    // Any new centre turns the circles on; the base document's circles alone keep the document's
    // setting.
    o.document.overlays.circles.active = true;
  }
  // A document draws at its own size, with the raster that size needs.
  const int document_side = kBaseSide / o.document.reduction * o.document.size_factor;
  // The document's scale as a float, used below to move the scale bar.
  const float document_scale = static_cast<float>(o.document.size_factor) / static_cast<float>(o.document.reduction);
  // Without --max-magnification, the magnification is 4, or the document's size factor when that
  // is larger, so the document's own size stays possible.
  o.max_magnification = magnification.value_or(std::max(4, o.document.size_factor));
  // Without --size, the picture keeps the document's side.
  o.size = size.value_or(document_side);
  // No choice means the side is not one of the sizes allowed for this magnification; by the usage
  // text's rule, (600/d)xn, a side of 2400 needs n = M = 4.
  const auto choice = SizeChoiceFor(o.size, o.max_magnification);
  if (!choice) {
    error = "--size " + std::to_string(o.size) + " is not a map size for --max-magnification " +
            std::to_string(o.max_magnification) + " (sizes are (600/d)xn with d in 1,2,5 and n in 1,2," +
            std::to_string(o.max_magnification) + ")";
    return std::nullopt;
  }
  // The document takes the factors of the chosen size, so the document drawn and any document
  // written use that size.
  o.document.size_factor = choice->size_factor;
  o.document.reduction = choice->reduction;
  // At another size the bar moves in proportion, as the map-size group moves
  // it, unless a place was given for it.
  const float ratio = static_cast<float>(choice->size_factor) / static_cast<float>(choice->reduction) / document_scale;
  // A place given with --scale-bar-at is already in the new picture's pixels and is kept as given.
  if (!given.count("--scale-bar-at")) {
    o.document.scale_bar = ScaledScaleBar(o.document.scale_bar, ratio);
  }
  // An opened document draws once, as the usage text says; an explicit --redraws still wins.
  if (o.map_file && !given.count("--redraws")) o.redraws = 1;
  // Checked after the loop, since --page and -o may come in either order.
  if (o.page && o.output && o.format == ImageFormat::kSvg) {
    error = "bad value for -o: a page is written as .pdf, .png, .jpg or .bmp, not .svg";
    return std::nullopt;
  }
  // One file cannot be both: the picture would silently take the
  // document's place.
  if (o.output && o.save_map) {
    // absolute and then weakly_canonical resolve . and .., and the links in the parts that exist,
    // so "a/../map.png" and "map.png" compare equal.
    const auto whole = [](const std::filesystem::path& p, std::error_code& e) {
      return std::filesystem::weakly_canonical(std::filesystem::absolute(p, e), e);
    };
    std::error_code picture_error, document_error;
    const auto picture = whole(*o.output, picture_error), document = whole(*o.save_map, document_error);
    // When either path cannot be resolved, the test is skipped rather than failing the parse.
    if (!picture_error && !document_error && picture == document) {
      error = "bad value for --save-map: '" + o.save_map->string() + "' (a file of its own, not the picture's -o file)";
      return std::nullopt;
    }
  }
  // --help counts as something to do, so a lone --help gets past this check and reaches main,
  // which prints the usage.
  if (!o.output && !o.readouts && !o.help && !o.save_map && !o.list_municipalities) {
    error = "nothing to do: give -o FILE to write the map, --readouts to print its constants, or --save-map FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace kartix
