// RedrawMap of the standard range with every layer on, against the floor of
// filling the same raster once; the image writers at 3000 pixels; loading
// the map data; a flood fill of the sea. Prints each redraw's ratio to its
// floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "document/draw_document.h"
#include "engine/flood_fill.h"
#include "engine/geodesy.h"
#include "engine/map_loader.h"
#include "engine/prefectures.h"
#include "output/image_writers.h"
#include "output/map_output.h"
#include "session/map_size.h"
#include "session/palettes.h"
#include "session/redraw.h"

namespace kartix {
namespace {

TextFace& Face() {
  static std::unique_ptr<TextFace> face = [] {
    std::string error;
    auto f = TextFace::OpenMapFace(error);
    if (!f) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    return f;
  }();
  return *face;
}

// A document of the standard range with every layer on, and the canvas it
// is drawn in, as the program's window has them.
struct BenchMap {
  MapDocument doc;
  MapCanvas canvas;
  RenderMemory memory;
  void Redraw() { DrawDocument(doc, canvas, memory); }
};

void LoadOrExit(MapStore& store) {
  const LoadReport report = LoadMapStore(KARTIX_DATA, store);
  if (!report.Ok()) {
    std::fprintf(stderr, "%s\n", report.Problems().front().c_str());
    std::exit(1);
  }
}

// One prepared map per maximum magnification, with the real data.
BenchMap& State(int m, int n) {
  static std::map<int, BenchMap> maps;
  BenchMap& b = maps[m];
  if (b.canvas.Width() == 0) {
    b.doc.size.max_magnification = m;
    ClearDocument(b.doc);
    LoadOrExit(b.doc.store);
    DisplayOptions& o = b.doc.options;
    o.borders = o.lakes = o.small_islands = o.graticule = o.scale_bar = o.centre_mark = true;
    b.canvas = MapCanvas(kBaseSide * m, kBaseSide * m, &Face(), o.water);
  }
  if (b.doc.size.size_factor != n) SetPictureSize(b.doc, n, 1);
  return b;
}

void BM_FillFloor(benchmark::State& st) {
  BenchMap& s = State(static_cast<int>(st.range(0)), 1);
  MapCanvas& c = s.canvas;
  // Two colours in turn: the raster skips rows that already hold the colour.
  // Every row asked for once: a raster leaves rows nobody used unwritten.
  c.Pixels().Rows(0, c.Height());
  bool flip = false;
  for (auto _ : st) {
    c.SetBrushColour((flip = !flip) ? 0x00FFFF00 : 0x0000FFFF);
    c.FillRect({0, 0, c.Width(), c.Height()});
    benchmark::ClobberMemory();
  }
}

// Moves the view to the next of three places a pixel apart, as the arrow
// keys move it: nothing worked out for the view before is of use.
struct MovingView {
  explicit MovingView(BenchMap& s) : s_(s), west_(s.doc.view.west), step_(s.doc.view.width / s.doc.size.width) {}
  ~MovingView() { s_.doc.view.west = west_; }
  void Next() { s_.doc.view.west = west_ + step_ * (place_++ % 3); }
  BenchMap& s_;
  const std::int32_t west_, step_;
  int place_ = 0;
};

// Args: magnification, size, and whether the view moves on each redraw.
void BM_RedrawMap(benchmark::State& st) {
  BenchMap& s = State(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  MovingView view(s);
  for (auto _ : st) {
    if (st.range(2)) view.Next();
    s.Redraw();
    benchmark::ClobberMemory();
  }
}

// Every prefecture highlighted: every polygon is drawn once more.
void BM_RedrawAllPrefectures(benchmark::State& st) {
  BenchMap& s = State(5, 5);
  s.Redraw();  // not the first redraw, which draws no highlights
  for (int i = 0; i < kPrefectureCount; ++i) s.doc.overlays.highlights.selection.push_back(i);
  for (auto _ : st) {
    s.Redraw();
    benchmark::ClobberMemory();
  }
  s.doc.overlays.highlights.selection.clear();
}

// A painting of the most records: the regions of land clicked in turn
// until 1298 clicks, each time in the next colour, then one on the sea.
void BM_RedrawWithPaint(benchmark::State& st) {
  BenchMap& s = State(5, 5);
  // The regions as the paint sees them, before the graticule cuts them.
  const DisplayOptions options = s.doc.options;
  s.doc.options.graticule = s.doc.options.scale_bar = s.doc.options.centre_mark = false;
  s.Redraw();
  s.doc.options = options;
  Raster regions = s.canvas.Pixels();
  const PixelMapping mapping(s.doc.view, s.doc.size);
  PaintRecords records;
  for (int y = 0; y < 3000 && records.size() + 1 < kMaxPaintRecords; y += 5)
    for (int x = 0; x < 3000 && records.size() + 1 < kMaxPaintRecords; x += 5) {
      // A user clicks well inside a region: every redraw refines the
      // latitude factor a little, and a click on a region's edge pixel may
      // come back on the pixel beside it.
      bool inside = true;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          inside = inside && regions.Contains(x + dx, y + dy) && regions.ColourAt(x + dx, y + dy) == s.doc.options.land;
      if (!inside) continue;
      FloodFill(regions, x, y, 0x00010203);  // this region is taken
      const MapPoint m = mapping.ToMap(x, y);
      records.push_back({m.x, m.y, kStandardPalette[records.size() % kStandardPalette.size()]});
    }
  const std::size_t regions_clicked = records.size();
  for (std::size_t i = 0; records.size() + 1 < kMaxPaintRecords; ++i) {
    PaintRecord again = records[i % regions_clicked];
    again.colour = kStandardPalette[records.size() % kStandardPalette.size()];
    records.push_back(again);
  }
  const MapPoint sea = mapping.ToMap(2990, 1500);
  records.push_back({sea.x, sea.y, 0x00FF6F6F});
  st.counters["regions"] = static_cast<double>(regions_clicked);
  s.doc.overlays.paint = records;
  st.counters["records"] = static_cast<double>(records.size());
  for (auto _ : st) {
    s.Redraw();
    benchmark::ClobberMemory();
  }
  s.doc.overlays.paint.clear();
}

// The heaviest painting for the replay: every record on the sea near the
// picture's right edge, in two colours in turn, each record refilling the
// whole sea. Args: the map size (magnification, size).
void BM_RedrawWithSeaPaint(benchmark::State& st) {
  BenchMap& s = State(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  s.Redraw();
  const PixelMapping mapping(s.doc.view, s.doc.size);
  PaintRecords records;
  for (std::size_t i = 0; i < kMaxPaintRecords; ++i) {
    const MapPoint sea = mapping.ToMap(s.doc.size.width - 10, 10 + static_cast<int>(i % 200));
    records.push_back({sea.x, sea.y, i % 2 ? 0x00FF6F6Fu : 0x006F6FFFu});
  }
  s.doc.overlays.paint = records;
  for (auto _ : st) {
    s.Redraw();
    benchmark::ClobberMemory();
  }
  s.doc.overlays.paint.clear();
}

// 120 centres spread over the picture, each a single ring or concentric
// rings until one leaves the picture. Args: the map size (magnification,
// size), the interval in km, concentric or not, and whether the view moves
// on each redraw. The first redraw computes the rings; the timed ones find
// them kept, and on the same view (an edit of paint, labels or circles)
// their pixels too. A moving view (three places a pixel apart in turn, as
// the arrow keys move it) converts and draws every ring afresh.
void BM_RedrawWithCircles(benchmark::State& st) {
  BenchMap& s = State(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  s.Redraw();
  const int side = s.doc.size.width;
  // The same centres on every run of the benchmark, whichever of the view's
  // two latitude factors it starts from.
  ViewWindow view = s.doc.view;
  InitialLatitudeFactor(view);
  const PixelMapping mapping(view, s.doc.size);
  CircleOverlay& circles = s.doc.overlays.circles;
  for (int i = 0; i < static_cast<int>(kMaxCircleSets); ++i) {
    const MapPoint c = mapping.ToMap(side * (2 * (i % 12) + 1) / 24, side * (2 * (i / 12) + 1) / 20);
    circles.sets.push_back({.centre_x = c.x,
                            .centre_y = c.y,
                            .interval_km = static_cast<int>(st.range(2)),
                            .concentric = st.range(3) != 0});
  }
  circles.active = true;
  s.Redraw();
  MovingView moving(s);
  for (auto _ : st) {
    if (st.range(4)) moving.Next();
    s.Redraw();
    benchmark::ClobberMemory();
  }
  circles.sets.clear();
  circles.active = false;
}

// The heaviest circles a user can ask for: 120 centres over the whole area,
// each with concentric rings every kilometre until one leaves the picture
// (thousands of rings each).
void BM_RedrawWithDensestCircles(benchmark::State& st) {
  BenchMap& s = State(5, 5);
  const ViewWindow view = s.doc.view;
  SetRange(s.doc.view, kWholeArea);
  s.Redraw();
  const PixelMapping mapping(s.doc.view, s.doc.size);
  CircleOverlay& circles = s.doc.overlays.circles;
  for (int i = 0; i < static_cast<int>(kMaxCircleSets); ++i) {
    const MapPoint c = mapping.ToMap(125 + (i % 12) * 250, 125 + (i / 12) * 300);
    circles.sets.push_back({.centre_x = c.x, .centre_y = c.y, .interval_km = 1, .concentric = true});
  }
  circles.active = true;
  for (auto _ : st) {
    s.Redraw();
    benchmark::ClobberMemory();
  }
  circles.sets.clear();
  circles.active = false;
  s.doc.view = view;
}

// Ten labels of the largest size, each mostly beyond the picture.
void BM_RedrawWithPosterLabels(benchmark::State& st) {
  BenchMap& s = State(4, 1);
  LabelOverlay& labels = s.doc.overlays.labels;
  const char* names[] = {"東京", "大阪", "名古屋", "札幌", "福岡", "仙台", "広島", "那覇", "金沢", "高知"};
  for (int i = 0; i < 10; ++i)
    labels.rows.push_back(
        {"○", std::to_string(2900000 + i * 150000), std::to_string(4600000 + i * 120000), names[i], "2400"});
  labels.shown = true;
  for (auto _ : st) {
    s.Redraw();
    benchmark::ClobberMemory();
  }
  labels.rows.clear();
  labels.shown = false;
}

void BM_Write(benchmark::State& st) {
  BenchMap& s = State(5, 5);
  s.Redraw();
  const auto format = static_cast<ImageFormat>(st.range(0));
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kartix-bench" + std::string(ExtensionOf(format)));
  for (auto _ : st) {
    const std::string error = WriteImage(path, ViewOf(s.canvas.Pixels(), 3000, 3000), format);
    if (!error.empty()) st.SkipWithError(error.c_str());
  }
  std::filesystem::remove(path);
}

class NoProgress : public Progress {
 public:
  void Show(const std::string&) override {}
  void Hide() override {}
};

// 保存 of a 3000-pixel picture, as the window does it, in the format of the
// argument: the PNG counted out in 25 tiles drawn as one, the SVG and PDF
// from one redraw.
void BM_Save(benchmark::State& st) {
  static Session s;
  if (!s.face) {
    std::string error;
    PrepareSession(s, 5, TextFace::OpenMapFace(error));
    LoadOrExit(s.doc.store);
    s.doc.options = State(5, 5).doc.options;
    ApplyMapSize(s, 5, 1);
  }
  NoProgress progress;
  const auto format = static_cast<ImageFormat>(st.range(0));
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kartix-bench-save" + std::string(ExtensionOf(format)));
  for (auto _ : st) {
    const std::string error = WriteMapImage(s, path, format, progress);
    if (!error.empty()) st.SkipWithError(error.c_str());
  }
  std::filesystem::remove(path);
}

// The municipal boundaries on (the wards too), and with 東京都's
// municipalities highlighted on top.
void BM_RedrawWithMunicipalities(benchmark::State& st) {
  BenchMap& s = State(5, 5);
  MunicipalOverlay& m = s.doc.overlays.municipal;
  m.borders = true;
  if (st.range(0)) {
    for (int code = 13101; code <= 13123; ++code) m.selection.push_back(code);
    for (int code = 13201; code <= 13229; ++code) m.selection.push_back(code);
  }
  s.Redraw();  // reads the municipal map; not the first redraw
  for (auto _ : st) {
    s.Redraw();
    benchmark::ClobberMemory();
  }
  m.borders = false;
  m.selection.clear();
}

void BM_LoadMunicipalMap(benchmark::State& st) {
  for (auto _ : st) {
    MunicipalMap map;
    benchmark::DoNotOptimize(LoadMunicipalMap(KARTIX_DATA, map));
  }
}

void BM_LoadMapStore(benchmark::State& st) {
  for (auto _ : st) {
    MapStore store;
    benchmark::DoNotOptimize(LoadMapStore(KARTIX_DATA, store));
  }
}

void BM_FloodFillSea(benchmark::State& st) {
  BenchMap& s = State(5, 5);
  s.Redraw();
  Raster picture = s.canvas.Pixels();
  for (auto _ : st) {
    st.PauseTiming();
    Raster r = picture;
    st.ResumeTiming();
    benchmark::DoNotOptimize(FloodFill(r, 2999, 1500, 0x000000FF));
  }
}

BENCHMARK(BM_FillFloor)->Name("Floor/M4_2400px")->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawMap)->Name("RedrawMap/600px_M4")->Args({4, 1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawMap)->Name("RedrawMap/600px_M4_moving")->Args({4, 1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFloor)->Name("Floor/M5_3000px")->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawMap)->Name("RedrawMap/3000px_M5")->Args({5, 5, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawMap)->Name("RedrawMap/3000px_M5_moving")->Args({5, 5, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAllPrefectures)->Name("RedrawMap/3000px_M5_47_prefectures")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithPaint)->Name("RedrawMap/3000px_M5_1299_paints")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithSeaPaint)
    ->Name("RedrawMap/3000px_M5_1299_sea_paints")
    ->Args({5, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithSeaPaint)
    ->Name("RedrawMap/600px_M4_1299_sea_paints")
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithCircles)
    ->Name("RedrawMap/600px_M4_120_rings")
    ->Args({4, 1, 100, 0, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithCircles)
    ->Name("RedrawMap/600px_M4_120_sets_50km")
    ->Args({4, 1, 50, 1, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithCircles)
    ->Name("RedrawMap/600px_M4_120_sets_50km_moving")
    ->Args({4, 1, 50, 1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithCircles)
    ->Name("RedrawMap/3000px_M5_120_circle_sets")
    ->Args({5, 5, 100, 1, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithDensestCircles)
    ->Name("RedrawMap/3000px_M5_whole_120_sets_every_km")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithPosterLabels)->Name("RedrawMap/600px_M4_10_labels_2400pt")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Name("Write/PNG_3000px")->Arg(static_cast<int>(ImageFormat::kPng))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)
    ->Name("Write/JPEG_3000px")
    ->Arg(static_cast<int>(ImageFormat::kJpeg))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Name("Write/BMP_3000px")->Arg(static_cast<int>(ImageFormat::kBmp))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)
    ->Name("Save/PNG_3000px_25_tiles")
    ->Arg(static_cast<int>(ImageFormat::kPng))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Name("Save/SVG_3000px")->Arg(static_cast<int>(ImageFormat::kSvg))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Name("Save/PDF_3000px")->Arg(static_cast<int>(ImageFormat::kPdf))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithMunicipalities)
    ->Name("RedrawMap/3000px_M5_municipal_borders")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithMunicipalities)
    ->Name("RedrawMap/3000px_M5_municipal_borders_52_chosen")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMapStore)->Name("LoadMapStore")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMunicipalMap)->Name("LoadMunicipalMap")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodFillSea)->Name("FloodFill/sea_3000px")->Unit(benchmark::kMillisecond);

// Remembers each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // With --benchmark_repetitions the ratios use the medians, which a
      // noisy machine disturbs least.
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      // The registered name, without the arguments and aggregate the library appends.
      const std::string name = r.run_name.function_name;
      times_[name] = r.GetAdjustedRealTime();
    }
  }
  void PrintRatios() const {
    const std::pair<const char*, const char*> pairs[] = {
        {"RedrawMap/600px_M4", "Floor/M4_2400px"},
        {"RedrawMap/600px_M4_moving", "Floor/M4_2400px"},
        {"RedrawMap/3000px_M5", "Floor/M5_3000px"},
        {"RedrawMap/3000px_M5_moving", "Floor/M5_3000px"},
        {"RedrawMap/3000px_M5_47_prefectures", "RedrawMap/3000px_M5"},
        {"RedrawMap/3000px_M5_1299_paints", "RedrawMap/3000px_M5"},
        {"RedrawMap/3000px_M5_1299_paints", "RedrawMap/3000px_M5_moving"},
        {"RedrawMap/3000px_M5_1299_sea_paints", "RedrawMap/3000px_M5"},
        {"RedrawMap/3000px_M5_1299_sea_paints", "RedrawMap/3000px_M5_moving"},
        {"RedrawMap/600px_M4_1299_sea_paints", "RedrawMap/600px_M4"},
        {"RedrawMap/600px_M4_1299_sea_paints", "RedrawMap/600px_M4_moving"},
        {"RedrawMap/600px_M4_120_rings", "RedrawMap/600px_M4"},
        {"RedrawMap/600px_M4_120_rings", "RedrawMap/600px_M4_moving"},
        {"RedrawMap/600px_M4_120_sets_50km", "RedrawMap/600px_M4"},
        {"RedrawMap/600px_M4_120_sets_50km", "RedrawMap/600px_M4_moving"},
        {"RedrawMap/600px_M4_120_sets_50km_moving", "RedrawMap/600px_M4_moving"},
        {"RedrawMap/3000px_M5_120_circle_sets", "RedrawMap/3000px_M5"},
        {"RedrawMap/3000px_M5_whole_120_sets_every_km", "RedrawMap/3000px_M5"},
        {"RedrawMap/600px_M4_10_labels_2400pt", "RedrawMap/600px_M4"},
        {"RedrawMap/600px_M4_10_labels_2400pt", "RedrawMap/600px_M4_moving"},
        {"RedrawMap/3000px_M5_municipal_borders", "RedrawMap/3000px_M5"},
        {"RedrawMap/3000px_M5_municipal_borders_52_chosen", "RedrawMap/3000px_M5"},
        {"LoadMunicipalMap", "LoadMapStore"},
        {"Write/PNG_3000px", "RedrawMap/3000px_M5"},
        {"Write/JPEG_3000px", "RedrawMap/3000px_M5"},
        {"Write/BMP_3000px", "RedrawMap/3000px_M5"},
        {"Save/PNG_3000px_25_tiles", "RedrawMap/3000px_M5"},
        {"Save/SVG_3000px", "Save/PNG_3000px_25_tiles"},
        {"Save/PDF_3000px", "Save/PNG_3000px_25_tiles"}};
    std::printf("\nRatios (same run):\n");
    for (auto [a, b] : pairs) {
      auto ia = times_.find(a), ib = times_.find(b);
      if (ia != times_.end() && ib != times_.end() && ib->second > 0)
        std::printf("  %-44s / %-27s = %.2f\n", a, b, ia->second / ib->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace kartix

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kartix::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
