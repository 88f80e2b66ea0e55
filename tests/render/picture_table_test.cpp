// Whole pictures pinned by a digest of their pixels: one row per render of
// the real map. Any change of a picture shows here, whichever code moved.
//
//   KARTIX_PICTURES=regenerate  rewrites tests/render/pictures.txt from the
//                               pictures drawn now (look at them first)
//   KARTIX_PICTURES_PNG=DIR     writes each picture to DIR/<name>.png
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>

#include "output/image_writers.h"
#include "painting/paint_files.h"
#include "picture_session.h"
#include "render/render_map.h"

namespace kartix {
namespace {

struct PictureCase {
  const char* name;
  int max_magnification;
  int side;  // picture side in pixels
  Range range;
  int redraws;
  std::function<void(DisplayOptions&)> options;
  std::function<void(Overlays&)> overlays = nullptr;
};

void Defaults(DisplayOptions&) {}

// Set i of the largest count of circle sets: centres on a 12 x 10 grid over
// the standard range, concentric rings every `interval` km.
DistanceCircleSet GridSet(int i, int interval) {
  const Range r = kStandardRange;
  return {.centre_x = r.west + (2 * (i % 12) + 1) * r.width / 24,
          .centre_y = r.south + (2 * (i / 12) + 1) * r.width / 20,
          .interval_km = interval,
          .concentric = true};
}

LabelRecord Label(std::int32_t x, std::int32_t y, const char* text, const char* size = "8") {
  return {"○", std::to_string(x), std::to_string(y), text, size};
}

const PictureCase kCases[] = {
    // The ranges.
    {"standard", 4, 600, kStandardRange, 2, Defaults},
    {"whole_area", 4, 600, kWholeArea, 2, Defaults},
    {"kanto_45km", 4, 600, {3945000, 5320000, 50000}, 2, [](DisplayOptions& o) { o.borders = true; }},
    // Every display option.
    {"every_option", 4, 600, kStandardRange, 2,
     [](DisplayOptions& o) { o.borders = o.graticule = o.one_degree = o.scale_bar = o.centre_mark = true; }},
    {"four_islands_no_lakes", 4, 600, kStandardRange, 2,
     [](DisplayOptions& o) {
       o.four_islands_only = o.borders = true;
       o.lakes = false;
     }},
    {"no_small_islands_no_credit", 4, 600, kWholeArea, 2,
     [](DisplayOptions& o) { o.small_islands = o.data_credit = false; }},
    // Dotted borders: the first redraw draws the coast over them again.
    {"dotted_first_redraw", 4, 600, kStandardRange, 1, [](DisplayOptions& o) { o.borders = o.dotted = true; }},
    {"dotted_later_redraw", 4, 600, kStandardRange, 3, [](DisplayOptions& o) { o.borders = o.dotted = true; }},
    // Each reduction and size.
    {"reduced_half_300", 4, 300, kStandardRange, 2, [](DisplayOptions& o) { o.graticule = o.scale_bar = true; }},
    {"reduced_fifth_120", 4, 120, kStandardRange, 2, [](DisplayOptions& o) { o.graticule = o.scale_bar = true; }},
    {"size_1200", 2, 1200, kStandardRange, 2, [](DisplayOptions& o) { o.borders = o.graticule = true; }},
    {"size_2400", 4, 2400, kStandardRange, 2, [](DisplayOptions& o) { o.borders = o.scale_bar = true; }},
    {"size_3000", 5, 3000, kWholeArea, 2, [](DisplayOptions& o) { o.borders = o.graticule = true; }},
    // Other colours.
    {"colours", 4, 600, kStandardRange, 2,
     [](DisplayOptions& o) {
       o.water = 0x00FF0000;
       o.land = 0x0000FFFF;
       o.coast = 0x000000FF;
       o.border = 0x00008000;
       o.borders = o.graticule = o.scale_bar = true;
     }},
    // The overlays.
    {"highlights", 4, 600, kStandardRange, 2, [](DisplayOptions& o) { o.borders = true; },
     [](Overlays& v) {
       v.highlights.selection = {0, 12, 37, 42};  // 北海道 with the northern islands, 東京都, 高知県, 長崎県
       v.highlights.fill = 0x008080FF;
       v.highlights.border = 0x00FF0000;
     }},
    {"area_only", 4, 600, kStandardRange, 2, Defaults,
     [](Overlays& v) {
       v.highlights.selection = {25, 26, 27};  // 京都府, 大阪府, 兵庫県
       v.highlights.area_only = true;
     }},
    // A lone prefecture's name on a painted sea: no fringe of the sea's
    // colour stays around its letters.
    {"name_on_painted_sea", 4, 600, kStandardRange, 2, Defaults,
     [](Overlays& v) {
       v.highlights.selection = {37};
       v.paint = {{2850000, 4500000, 0x0000FFFF}};
     }},
    {"paint_file", 4, 600, kStandardRange, 2, [](DisplayOptions& o) { o.graticule = o.scale_bar = true; },
     [](Overlays& v) {
       const std::string error = ReadPaintFile(KARTIX_SOURCE_DIR "/tests/render/fixtures/sea_and_land.pnt", v.paint);
       EXPECT_EQ(error, "");
     }},
    {"labels", 4, 1200, kStandardRange, 2, Defaults,
     [](Overlays& v) {
       v.labels.shown = true;
       v.labels.rows = {Label(3969000, 5353500, "東京"), Label(3550000, 5204000, "大阪", "12"),
                        Label(3300000, 4950000, "①高知", "10"), Label(3850000, 5692225, "中心", "20")};
       v.labels.factor = 1.5f;
       v.labels.white_back = true;
     }},
    {"circles", 4, 600, kStandardRange, 2, Defaults,
     [](Overlays& v) {
       v.circles.active = true;
       v.circles.sets = {{.centre_x = 3955000, .centre_y = 5319366, .interval_km = 200, .concentric = true},
                         {.centre_x = 3000000,
                          .centre_y = 5000000,
                          .interval_km = 100,
                          .pen_width = 3,
                          .colour = 0x00FF0000,
                          .show_centre = false}};
     }},
    // The heaviest overlays. Records all over the map in colours that join
    // regions (the borders' and the water's among them), as fills in turn
    // leave them.
    {"paint_many_records", 4, 600, kStandardRange, 2, [](DisplayOptions& o) { o.borders = true; },
     [](Overlays& v) {
       const Colour colours[] = {0x0000FFFF, DisplayOptions{}.border, 0x00FF8080, DisplayOptions{}.water, 0x0080FF80};
       const Range r = kStandardRange;
       for (int i = 0; i < static_cast<int>(kMaxPaintRecords); ++i)
         v.paint.push_back({r.west + (i * 7919 % 600) * (r.width / 600), r.south + (i * 104729 % 600) * (r.width / 600),
                            colours[i * 31 % 5]});
     }},
    // 120 centres, concentric rings every 150 km.
    {"circles_many_sets", 4, 600, kStandardRange, 2, Defaults,
     [](Overlays& v) {
       v.circles.active = true;
       for (int i = 0; i < static_cast<int>(kMaxCircleSets); ++i) v.circles.sets.push_back(GridSet(i, 150));
     }},
    // 120 centres with rings every 50 km, drawn eight times: the latitude
    // factor settles into two values by the third redraw, and from the third
    // redraw with each the rings write the places kept from the one before.
    {"circles_many_sets_redrawn", 4, 600, kStandardRange, 8, Defaults,
     [](Overlays& v) {
       v.circles.active = true;
       for (int i = 0; i < static_cast<int>(kMaxCircleSets); ++i) {
         DistanceCircleSet set = GridSet(i, 50);
         set.pen_width = i % 17 == 0 ? 2 : 1;
         set.colour = i % 2 ? 0x000000FFu : 0x00008000u;
         v.circles.sets.push_back(set);
       }
     }},
    // Every prefecture by class, one without a value hatched, the legend
    // where it covers the least land; a highlight over the classes.
    // The municipalities: the boundary layer, the wards fainter; chosen
    // ones, a city merged, with its dotted lines; one alone and named.
    {"municipal_borders",
     4,
     600,
     {3850000, 5250000, 250000},
     2,
     [](DisplayOptions& o) { o.borders = true; },
     [](Overlays& v) {
       v.municipal.borders = true;
       v.municipal.wards = WardBorders::kFaint;
     }},
    {"municipal_highlights",
     4,
     600,
     {3850000, 5250000, 250000},
     2,
     [](DisplayOptions& o) { o.borders = true; },
     [](Overlays& v) {
       MunicipalOverlay& m = v.municipal;
       m.borders = m.dotted = m.merge_wards = true;
       m.selection = {13206};                                                      // 東京都府中市
       for (int code = 14101; code <= 14118; ++code) m.selection.push_back(code);  // 横浜市
       v.highlights.fill = 0x008080FF;
     }},
    {"municipal_alone_named",
     4,
     600,
     {3900000, 5300000, 100000},
     2,
     Defaults,
     [](Overlays& v) {
       v.municipal.selection = {13206};
       v.municipal.area_only = true;
     }},
    // A data map of municipalities: 東京都's in their classes, the one
    // without a value hatched, the rest of Japan as it is.
    {"data_map_municipal",
     4,
     600,
     {3880000, 5300000, 120000},
     2,
     [](DisplayOptions& o) { o.borders = true; },
     [](Overlays& v) {
       DataMapOverlay& m = v.data_map;
       m.shown = m.municipal = m.counts = m.hatch_no_data = true;
       m.palette = "YlGn";
       for (int code = 13101; code <= 13123; ++code) m.values.push_back({"", 12, code * 7 % 100 * 1.0, code});
       for (int code = 13201; code <= 13229; ++code) m.values.push_back({"", 12, code * 11 % 100 * 1.0, code});
       m.values.push_back({"", 12, std::nullopt, 13303});
     }},
    {"data_map_legend", 4, 1200, kStandardRange, 2, [](DisplayOptions& o) { o.borders = true; },
     [](Overlays& v) {
       DataMapOverlay& m = v.data_map;
       m.shown = true;
       m.title = "人口密度";
       m.unit = "人/km²";
       m.counts = m.hatch_no_data = true;
       for (int i = 0; i < kPrefectureCount; ++i)
         if (i != 12) m.values.push_back({std::to_string(i + 1), i, (i * 37 % 47) * 100.0});
       v.highlights.selection = {26};
     }},
};

// FNV-1a over the picture's colours, row by row.
std::uint64_t Digest(ImageView picture) {
  std::uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Colour c = ToColour(picture.Row(y)[x]);
      for (int b = 0; b < 3; ++b) {
        h ^= (c >> (8 * b)) & 0xFF;
        h *= 1099511628211ull;
      }
    }
  return h;
}

std::string Hex(std::uint64_t v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

const char* const kTableFile = KARTIX_SOURCE_DIR "/tests/render/pictures.txt";

std::map<std::string, std::string> ReadTable() {
  std::map<std::string, std::string> table;
  std::ifstream in(kTableFile);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name, digest;
    if (line.empty() || line[0] == '#' || !(fields >> name >> digest)) continue;
    table[name] = digest;
  }
  return table;
}

bool Regenerating() {
  const char* v = std::getenv("KARTIX_PICTURES");
  return v && std::string(v) == "regenerate";
}

TEST(PictureTable, EveryPictureMatchesItsDigest) {
  const std::map<std::string, std::string> table = ReadTable();
  const char* png_folder = std::getenv("KARTIX_PICTURES_PNG");
  std::ostringstream regenerated;
  regenerated << "# name digest: written by KARTIX_PICTURES=regenerate (tests/render/picture_table_test.cpp)\n";
  for (const PictureCase& c : kCases) {
    PictureRequest request{c.max_magnification, c.side, c.range, c.redraws, {}, {}};
    c.options(request.options);
    if (c.overlays) c.overlays(request.overlays);
    PictureSession picture(request);
    ASSERT_TRUE(picture.Ok()) << c.name;
    const ImageView view = picture.View();
    ASSERT_EQ(view.width, c.side) << c.name;
    const std::string digest = Hex(Digest(view));
    regenerated << c.name << ' ' << digest << '\n';
    if (png_folder) {
      const std::string error = WritePng(std::string(png_folder) + "/" + c.name + ".png", view);
      EXPECT_EQ(error, "") << c.name;
    }
    if (Regenerating()) continue;
    const auto row = table.find(c.name);
    if (row == table.end()) {
      ADD_FAILURE() << c.name << " has no row in " << kTableFile << " (run with KARTIX_PICTURES=regenerate)";
      continue;
    }
    EXPECT_EQ(digest, row->second) << c.name << ": the picture changed; write it with KARTIX_PICTURES_PNG=DIR "
                                   << "and look at it before regenerating the table";
  }
  if (Regenerating()) {
    std::ofstream(kTableFile) << regenerated.str();
    std::printf("rewrote %s\n", kTableFile);
  }
}

// Every case drawn six times as the picture on the screen is, the memory of
// the redraws before (the areas' runs and places, the rings) kept, against
// the same redraws drawn afresh with nothing kept: the whole raster is the
// same at every redraw. The view's two latitude factors each come back from
// the fourth redraw, so the last ones write what earlier ones kept.
TEST(PictureTable, RedrawsFromKeptMemoryDrawWhatDrawingAfreshDraws) {
  for (const PictureCase& c : kCases) {
    // Their rings are checked on their own (DistanceRings); computing
    // thousands afresh on every redraw would take seconds.
    if (std::string_view(c.name).starts_with("circles_many_sets")) continue;
    PictureRequest request{c.max_magnification, c.side, c.range, 0, {}, {}};
    c.options(request.options);
    if (c.overlays) c.overlays(request.overlays);
    PictureSession picture(request);
    ASSERT_TRUE(picture.Ok()) << c.name;
    MapDocument& doc = picture.Doc();
    const int raster = kBaseSide * c.max_magnification;
    MapCanvas kept(raster, raster, TestFace(), doc.options.water), fresh = kept;
    RenderMemory memory;
    for (int i = 0; i < 6; ++i) {
      PrepareMunicipalMap(doc);
      const RenderInput input = RenderInputOf(doc, i == 0);
      RenderMemory none;
      RenderMap(input, fresh, none);
      const RenderResult result = RenderMap(input, kept, memory);
      doc.view.latitude_factor = result.latitude_factor;
      doc.view.km_per_degree = result.km_per_degree;
      bool same = true;
      for (int y = 0; y < raster && same; ++y)
        same = std::equal(kept.Pixels().Row(y), kept.Pixels().Row(y) + raster, fresh.Pixels().Row(y));
      EXPECT_TRUE(same) << c.name << ": redraw " << i + 1 << " differs from the one drawn afresh";
    }
  }
}

}  // namespace
}  // namespace kartix
