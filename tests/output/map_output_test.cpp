#include "output/map_output.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <tuple>

#include "engine/test_face.h"
#include "render/scale_bar.h"
#include "scratch_folder.h"
#include "scripted_ports.h"
#include "session/display_controls.h"
#include "session/map_size.h"
#include "session/redraw.h"
#include "session/start.h"

namespace kartix {
namespace {

namespace fs = std::filesystem;

class MapOutputTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    ASSERT_TRUE(StartRun(s_, 2, KARTIX_DATA, OpenTestFace(), progress_).Started());
    progress_.shown.clear();
  }
  Session s_;
  ScriptedProgress progress_;
  ScriptedDialogs dialogs_;
  ScriptedClipboard clipboard_;
};

TEST_F(MapOutputTest, CopyAt600TakesThePictureWithoutARedraw) {
  const int redraws = s_.redraws.redraw_count;
  CopyMapToClipboard(s_, clipboard_, progress_);
  EXPECT_EQ(s_.redraws.redraw_count, redraws);
  EXPECT_EQ(clipboard_.pictures, 1);
  EXPECT_TRUE(s_.controls.clipboard_holds_map);
  EXPECT_FALSE(progress_.visible);
  ClearClipboard(s_, clipboard_);
  EXPECT_FALSE(s_.controls.clipboard_holds_map);
  dialogs_.answers = {Answer::kYes};
  EXPECT_TRUE(RunExitSequence(s_, dialogs_, clipboard_));
  EXPECT_EQ(dialogs_.asked.size(), 1u);  // only "終了してもよろしいですか?"
  // A picture the clipboard cannot take (no memory for it) is not a map
  // there: said so, and the exit question will not ask about it.
  clipboard_.fail = true;
  EXPECT_NE(CopyMapToClipboard(s_, clipboard_, progress_).find("メモリが足りない"), std::string::npos);
  EXPECT_FALSE(s_.controls.clipboard_holds_map);
  EXPECT_FALSE(progress_.visible);
}

TEST_F(MapOutputTest, TilesAreRenderedColumnByColumnWithTheirProgress) {
  SetMapSize(s_, 2, progress_);  // 2400 pixels with M = 4
  s_.doc.options.centre_mark = true;
  progress_.shown.clear();
  CopyMapToClipboard(s_, clipboard_, progress_);
  ASSERT_EQ(progress_.shown.size(), 17u);
  EXPECT_EQ(progress_.shown.front(), "地図を描いています(1/16)");
  EXPECT_EQ(progress_.shown[15], "地図を描いています(16/16)");
  EXPECT_EQ(progress_.shown.back(), "クリップボードにコピーしています");
  EXPECT_FALSE(s_.doc.options.centre_mark);  // switched off, and stays off
  EXPECT_EQ(s_.controls.scroll_x, 1800);
  EXPECT_EQ(s_.controls.scroll_y, 1800);
}

TEST_F(MapOutputTest, RenderedBitmapIsThePictureAtItsSize) {
  for (auto [n_item, d, side] : {std::tuple{0, 5, 120}, std::tuple{1, 2, 600}, std::tuple{2, 1, 2400}}) {
    SetReduction(s_, d, progress_);
    SetMapSize(s_, n_item, progress_);
    const ViewWindow before = s_.doc.view;
    const ImageView picture = RenderOutputPicture(s_, progress_);
    ASSERT_EQ(picture.width, side);
    ASSERT_EQ(picture.height, side);
    // Every tile starts from the same latitude factor: one picture, no seams.
    Session single;
    PrepareSession(single, 4, OpenTestFace());
    single.doc.store = s_.doc.store;
    ApplyMapSize(single, s_.doc.size.size_factor, s_.doc.size.reduction);
    single.doc.view = before;
    RedrawMap(single);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) ASSERT_EQ(picture.Row(y)[x], single.canvas.Pixels().At(x, y)) << side;
  }
}

// The tiles' redraws draw the picture once (twice when the first is the
// run's first redraw, which draws no highlights): the picture and all that
// the session shows afterwards are those of a redraw per tile.
TEST_F(MapOutputTest, TilesDrawTheirPictureOnceAndTellTheSessionAsARedrawEach) {
  const auto prepare = [](Session& s, bool first_redraw_done) {
    ScriptedProgress progress;
    ASSERT_TRUE(StartRun(s, 2, KARTIX_DATA, OpenTestFace(), progress).Started());
    SetOption(s, Option::kScaleBar, true);
    SetMapSize(s, 2, progress);  // 2400 pixels, 16 tiles
    s.doc.overlays.highlights.selection = {12, 26};
    s.doc.overlays.paint.push_back({3300000, 4800000, 0x00FF00});
    s.doc.overlays.circles.sets.push_back({.centre_x = 3500000, .centre_y = 5000000, .concentric = true});
    s.doc.overlays.labels.shown = true;
    s.doc.overlays.labels.rows.push_back({"○", "3400000", "5100000", "ラベル", "24"});
    s.redraws.first_redraw_done = first_redraw_done;
  };
  for (const bool first_redraw_done : {true, false}) {
    Session each, once;
    prepare(each, first_redraw_done);
    prepare(once, first_redraw_done);
    // A redraw per tile, each from the factor the first started from.
    const float factor = each.doc.view.latitude_factor, km = each.doc.view.km_per_degree;
    for (int tile = 0; tile < 16; ++tile) {
      each.doc.view.latitude_factor = factor;
      each.doc.view.km_per_degree = km;
      RedrawMap(each);
    }
    ScriptedProgress progress;
    const ImageView picture = RenderOutputPicture(once, progress);
    ASSERT_EQ(picture.width, 2400);
    for (int y = 0; y < picture.height; ++y)
      ASSERT_TRUE(std::equal(picture.Row(y), picture.Row(y) + picture.width, each.canvas.Pixels().Row(y)))
          << "row " << y << (first_redraw_done ? "" : ", the run's first redraw among the tiles");
    EXPECT_EQ(once.redraws.redraw_count, each.redraws.redraw_count);
    EXPECT_EQ(once.redraws.drawn_from_factor, each.redraws.drawn_from_factor);
    EXPECT_EQ(once.doc.view.latitude_factor, each.doc.view.latitude_factor);
    EXPECT_EQ(once.doc.view.km_per_degree, each.doc.view.km_per_degree);
    EXPECT_EQ(once.scale_bar_length, each.scale_bar_length);
    EXPECT_EQ(once.circle_window.status, each.circle_window.status);
    for (int y = 0; y < kThumbnailSide; ++y)
      for (int x = 0; x < kThumbnailSide; ++x) ASSERT_EQ(once.thumbnail.At(x, y), each.thumbnail.At(x, y));
    const auto rows = once.constants.Rows(), expected = each.constants.Rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].text, expected[i].text) << rows[i].caption;
  }
}

// A canvas the size of the picture and its margin draws the picture the full
// raster does, at every size and with the map, circles, labels and the scale
// bar running on past its edges, boxes taking their colour from beyond them;
// with paint records, whose fills reach anywhere, the raster stays.
TEST_F(MapOutputTest, APictureSizedCanvasDrawsTheSamePicture) {
  SetOption(s_, Option::kBorders, true);
  SetOption(s_, Option::kGraticule, true);
  SetOption(s_, Option::kScaleBar, true);
  // A degree of land on every side of the picture's edges.
  const Range land{3750000, 5300000, 100000};
  const auto at = [&](int x, int y) { return std::pair{std::to_string(x), std::to_string(y)}; };
  s_.doc.overlays.circles.sets.push_back({.centre_x = 3790000, .centre_y = 5340000, .concentric = true});
  s_.doc.overlays.labels.shown = true;
  const auto [cx, cy] = at(3820000, 5340000);
  s_.doc.overlays.labels.rows.push_back({"○", cx, cy, "ラベルが右へはみ出す", "48"});
  // Labels a pixel or less inside the right and the bottom edge.
  for (int i = 0; i < 8; ++i) {
    const auto [rx, ry] = at(land.west + land.width - 100, land.south + 10000 * (i + 1));
    const auto [bx, by] = at(land.west + 10000 * (i + 1), land.south + 100);
    s_.doc.overlays.labels.rows.push_back({"○", rx, ry, "端", "12"});
    s_.doc.overlays.labels.rows.push_back({"○", bx, by, "端", "12"});
  }
  SetRange(s_.doc.view, land);
  for (auto [n_item, d] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 5}, std::pair{1, 1}}) {
    SetReduction(s_, d, progress_);
    SetMapSize(s_, n_item, progress_);
    // The bar ending a font size past the right edge: its "km" figure shows,
    // its box's colour comes from beyond the edge.
    RedrawMap(s_);
    s_.doc.scale_bar.x = s_.doc.size.width + ScaleBarFontSize(s_.doc.size.scale) - s_.scale_bar_length;
    const ViewWindow before = s_.doc.view;
    const ImageView full = RenderOutputPicture(s_, progress_);
    std::vector<Pixel> expected;
    for (int y = 0; y < full.height; ++y) expected.insert(expected.end(), full.Row(y), full.Row(y) + full.width);
    s_.doc.view = before;
    FitCanvasToPicture(s_);
    ASSERT_LT(s_.canvas.Width(), 2400);
    ASSERT_LT(s_.canvas.Height(), 2400);
    const ImageView picture = RenderOutputPicture(s_, progress_);
    for (int y = 0; y < full.height; ++y)
      ASSERT_TRUE(std::equal(picture.Row(y), picture.Row(y) + full.width, expected.begin() + y * full.width))
          << full.width << " row " << y;
    s_.doc.view = before;
    s_.canvas = MapCanvas(2400, 2400, s_.face.get(), s_.doc.options.water);
  }
  s_.doc.overlays.paint.push_back({3300000, 4800000, 0x00FF00});
  FitCanvasToPicture(s_);
  EXPECT_EQ(s_.canvas.Width(), 2400);
}

TEST_F(MapOutputTest, SaveAppendsTheFormatsExtensionAndWritesItsFormat) {
  s_.controls.image_format = ImageFormat::kJpeg;
  dialogs_.files = {(dir_ / "map").string(), (dir_ / "map.txt").string(), std::nullopt};
  const auto first = ChooseImageFile(s_, dialogs_, dir_);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->filename(), "map.jpg");
  EXPECT_EQ(dialogs_.filters[0], "JPEGﾌｧｲﾙ(*.jpg)|*.jpg|すべて(*.*)|*.*");
  const auto second = ChooseImageFile(s_, dialogs_, dir_);
  EXPECT_EQ(second->filename(), "map.txt");
  EXPECT_EQ(WriteMapImage(s_, *second, ImageFormat::kJpeg, progress_), "");
  std::ifstream in(*second, std::ios::binary);
  unsigned char magic[2] = {};
  in.read(reinterpret_cast<char*>(magic), 2);
  EXPECT_EQ(magic[0], 0xFF);  // JPEG data under a .txt name
  EXPECT_EQ(magic[1], 0xD8);
  EXPECT_FALSE(ChooseImageFile(s_, dialogs_, dir_));  // cancelled
  // Saving at n = 1 still redraws once, with 1/1.
  progress_.shown.clear();
  const int redraws = s_.redraws.redraw_count;
  EXPECT_EQ(WriteMapImage(s_, dir_ / "a.png", ImageFormat::kPng, progress_), "");
  EXPECT_EQ(s_.redraws.redraw_count, redraws + 1);
  EXPECT_EQ(progress_.shown.front(), "地図を描いています(1/1)");
  EXPECT_EQ(progress_.shown.back(), "ファイルに保存しています");
  EXPECT_FALSE(progress_.visible);
}

TEST_F(MapOutputTest, AFailedSaveNamesTheFileAndHidesTheProgress) {
  for (const char* name : {"map.png", "map.svg", "map.pdf"}) {
    const std::string error = WriteMapImage(s_, dir_ / "missing" / name, *FormatFromExtension(name), progress_);
    EXPECT_NE(error.find(name), std::string::npos);
    EXPECT_FALSE(progress_.visible);
  }
}

// SVG and PDF: one redraw with the writer listening, from the factor the
// tiles of a picture start from, and no listener left on the canvas.
TEST_F(MapOutputTest, AVectorPictureIsOneRedrawWrittenWhole) {
  for (const auto& [name, start] : {std::pair{"a.svg", "<?xml"}, std::pair{"a.pdf", "%PDF-"}}) {
    const int redraws = s_.redraws.redraw_count;
    progress_.shown.clear();
    ASSERT_EQ(WriteMapImage(s_, dir_ / name, *FormatFromExtension(name), progress_), "");
    EXPECT_EQ(s_.redraws.redraw_count, redraws + 1);
    EXPECT_EQ(s_.canvas.Recorder(), nullptr);
    EXPECT_EQ(progress_.shown.back(), "ファイルに保存しています");
    EXPECT_FALSE(progress_.visible);
    std::ifstream in(dir_ / name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind(start, 0), 0u) << name;
  }
}

TEST(SaveHints, ByFormat) {
  EXPECT_EQ(SaveHint(ImageFormat::kPng), "地図画像をPNGファイルに保存");
  EXPECT_EQ(SaveHint(ImageFormat::kBmp), "地図画像をBMPファイルに保存");
  EXPECT_EQ(SaveFilter(ImageFormat::kPng), "NPGﾌｧｲﾙ(*.png)|*.png|すべて(*.*)|*.*");
  EXPECT_EQ(SaveHint(ImageFormat::kSvg), "地図をSVGファイルに保存");
  EXPECT_EQ(SaveFilter(ImageFormat::kSvg), "SVGﾌｧｲﾙ(*.svg)|*.svg|すべて(*.*)|*.*");
  EXPECT_EQ(SaveHint(ImageFormat::kPdf), "地図をPDFファイルに保存");
  EXPECT_EQ(SaveFilter(ImageFormat::kPdf), "PDFﾌｧｲﾙ(*.pdf)|*.pdf|すべて(*.*)|*.*");
}

}  // namespace
}  // namespace kartix
