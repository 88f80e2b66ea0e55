/*
 * Drives the painting tool through a session as a user would. OpenPainting enters paint mode; a
 * click, sent through PointerPress and PointerRelease, fills the region under the pointer with the
 * chosen swatch and adds a record to s_.doc.overlays.paint; and RedrawMap replays those records on
 * every redraw. The tests cover undo, the record limit, the graticule and dotted borders, the
 * button states after each action, and saving and reading through the Paint folder.
 */
#include "painting/painting.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/fixture_store.h"
#include "engine/test_face.h"
#include "navigation/pointer_dispatch.h"
#include "navigation/view_navigation.h"
#include "painting/paint_files.h"
#include "scratch_folder.h"
#include "scripted_ports.h"
#include "session/display_controls.h"
#include "session/map_size.h"
#include "session/palettes.h"
#include "session/redraw.h"

namespace kartix {
namespace {

namespace fs = std::filesystem;

constexpr Colour kWater = 0x00FFFF00, kLand = 0x00FFFFFF;

class PaintingTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    PrepareSession(s_, 4, OpenTestFace());
    s_.doc.store = FixtureStore();
    s_.startup_folder = dir_;
    FillMapSizeGroup(s_);
    // The first map size gives the 600 by 600 canvas that the pixel positions and the 600-row
    // comparison below assume.
    SetMapSize(s_, 0, ports_.progress);
  }
  Colour At(int x, int y) const { return s_.canvas.GetPixel(x, y); }
  Colour Swatch(int i) const { return s_.paint.palette.colours[i]; }
  // A full click is a press then a release at the same pixel.
  void Click(int x, int y) { PointerPress(s_, ports_.ports, x, y), PointerRelease(s_, ports_.ports, x, y); }
  Session s_;
  ScriptedPorts ports_;
};

TEST_F(PaintingTest, ClicksFillRegionsAndEveryRedrawReplaysThem) {
  OpenPainting(s_, ports_.ports);
  ASSERT_TRUE(s_.paint.mode);
  Click(150, 300);  // island 0
  // (450, 450) is far from the click but on the same island, so this shows the fill spread over
  // the whole region.
  EXPECT_EQ(At(450, 450), Swatch(0));
  EXPECT_EQ(At(130, 440), kWater);  // the enclosed water is another region
  // The fill runs inside one busy-cursor span: begun once, and closed back to depth 0 when done.
  EXPECT_EQ(ports_.cursor.begins, 1);
  EXPECT_EQ(ports_.cursor.depth, 0);
  ChooseSwatch(s_, 3);
  Click(150, 300);
  EXPECT_EQ(At(450, 450), Swatch(3));
  // Two clicks so far, and each adds one to the counter.
  EXPECT_EQ(s_.paint.counter, 2);
  EXPECT_FALSE(s_.pointer.distance_drag);  // a paint click measures nothing
  // Two colours on the sea: the second shows.
  Click(590, 10);
  ChooseSwatch(s_, 5);
  Click(10, 590);
  RedrawMap(s_);
  // Records replay in order, so the later colour on the same sea shows.
  EXPECT_EQ(At(5, 300), Swatch(5));
  EXPECT_EQ(At(450, 450), Swatch(3));
  // Undo goes back one click at a time; the counter keeps its figure.
  UndoPaint(s_);
  EXPECT_EQ(At(5, 300), Swatch(3));
  UndoPaint(s_);
  UndoPaint(s_);
  EXPECT_EQ(At(450, 450), Swatch(0));
  // The counter counts clicks made and is not lowered by undo: four clicks, so it stays at 4.
  EXPECT_EQ(s_.paint.counter, 4);
  EXPECT_TRUE(s_.paint.buttons.undo);
  // The fourth undo removes the first record; the island is plain land again, and undo is disabled
  // with no record left.
  UndoPaint(s_);
  EXPECT_EQ(At(450, 450), kLand);
  EXPECT_FALSE(s_.paint.buttons.undo);
}

TEST_F(PaintingTest, PaintFollowsTheViewOffTheRasterAndBack) {
  OpenPainting(s_, ports_.ports);
  Click(450, 450);
  const ViewWindow v = s_.doc.view;
  // With the clicked point off the raster the record must survive the redraw, so that back at the
  // old view it paints again.
  s_.doc.view.west += 3 * s_.doc.view.width;  // the clicked point far west of the raster
  RedrawMap(s_);
  s_.doc.view = v;
  RedrawMap(s_);
  EXPECT_EQ(At(450, 450), Swatch(0));
  s_.doc.view.west -= 5 * s_.doc.view.width;
  RedrawMap(s_);
  // Even with the point far off the raster, no part of the fill may spill onto the visible sea.
  EXPECT_EQ(At(5, 300), kWater);  // nothing of it shows
  s_.doc.view = v;
  // After zooming in, the centre pixel still lies on the island, so the fill is replayed at the
  // new scale.
  ZoomView(s_, true);
  EXPECT_EQ(At(300, 300), Swatch(0));
}

TEST_F(PaintingTest, WithTheGraticuleTheWholeRegionFills) {
  SetOption(s_, Option::kGraticule, true);
  OpenPainting(s_, ports_.ports);
  Click(150, 300);
  // Island 0 is crossed by graticule lines; each cell of it is painted.
  int land = 0, painted = 0;
  // Samples every fifth pixel inside island 0, which spans 100..500 on the fixture.
  for (int y = 105; y < 495; y += 5)
    for (int x = 105; x < 495; x += 5) {
      land += At(x, y) == kLand;
      painted += At(x, y) == Swatch(0);
    }
  // No plain land remains, so the fill crossed the graticule lines that cut the island into cells;
  // painted samples fall short of all 6084 only where lines or enclosed water lie.
  EXPECT_EQ(land, 0);
  EXPECT_GT(painted, 5000);
}

TEST_F(PaintingTest, TheThirteenHundredthClickIsRefused) {
  OpenPainting(s_, ports_.ports);
  // Fills the table to its limit, so the next click is the one refused.
  s_.doc.overlays.paint.assign(kMaxPaintRecords, PaintRecord{0, 0, 1});
  Click(150, 300);
  EXPECT_EQ(s_.doc.overlays.paint.size(), kMaxPaintRecords);
  ASSERT_EQ(ports_.dialogs.asked.size(), 1u);
  EXPECT_EQ(ports_.dialogs.asked[0], "ペイントの数が多すぎます．これ以上塗れません．");
  // The refused click paints nothing and leaves no busy cursor open.
  EXPECT_EQ(At(450, 450), kLand);
  EXPECT_EQ(ports_.cursor.depth, 0);
}

TEST_F(PaintingTest, DottedBordersStopPainting) {
  OpenPainting(s_, ports_.ports);
  // Turning on dotted borders also ends paint mode.
  SetOption(s_, Option::kDotted, true);
  EXPECT_FALSE(s_.paint.mode);
  EXPECT_FALSE(PaintingAllowed(s_));
  Click(150, 300);
  EXPECT_TRUE(s_.doc.overlays.paint.empty());
}

// The state of each button after each action, against the table painting
// follows (paint mode, labels shown, and the buttons).
TEST_F(PaintingTest, EachActionSetsTheButtonsAsItsRowSays) {
  // One row per action, with the paint mode, the labels' visibility and all nine buttons expected
  // afterwards.
  struct Row {
    const char* action;
    std::function<void()> run;
    bool mode, labels;
    PaintButtons buttons;  // end, new, continue, save, undo, main paint, main labels, main ＋, settings paint
  };
  // Labels start shown, so the rows can check that painting hides them and that ending shows them
  // again.
  s_.doc.overlays.labels.shown = true;
  auto open_cancelled = [&] {
    ports_.dialogs.answers = {Answer::kCancel};
    OpenPainting(s_, ports_.ports);
  };
  // The rows run in order, each on the state the one before left, so their order matters.
  const Row rows[] = {
      {"start-up", [] {}, false, true, {false, true, true, false, false, true, true, true, true}},
      {"open painting",
       [&] { OpenPainting(s_, ports_.ports); },
       true,
       false,
       {true, false, false, false, false, false, false, false, false}},
      {"paint click",
       [&] { Click(150, 300); },
       true,
       false,
       {true, false, false, false, true, false, false, false, false}},
      {"end", [&] { EndPainting(s_); }, false, true, {false, true, true, true, false, true, true, true, true}},
      {"continue",
       [&] { ContinuePainting(s_); },
       true,
       false,
       {true, false, false, false, true, false, true, false, false}},
      {"undo to 0 records",
       [&] { UndoPaint(s_); },
       true,
       false,
       {true, false, false, false, false, false, true, false, false}},
      {"end again", [&] { EndPainting(s_); }, false, true, {false, true, true, true, false, true, true, true, true}},
      {"new, with records kept by a cancel",
       [&] {
         // A record is added first so that cancelling the new painting has something to keep.
         s_.doc.overlays.paint.push_back({0, 0, 0});
         open_cancelled();
       },
       false,
       false,
       {false, true, true, true, false, true, true, true, false}},
      {"new, confirmed",
       [&] {
         ports_.dialogs.answers = {Answer::kOk};
         StartNewPainting(s_, ports_.ports);
       },
       true,
       false,
       {true, false, false, false, false, false, true, false, false}},
      {"close, confirmed",
       [&] {
         ports_.dialogs.answers = {Answer::kOk};
         // ClosePaintWindow returns true once the close is confirmed.
         ASSERT_TRUE(ClosePaintWindow(s_, ports_.ports));
       },
       false,
       true,
       {false, true, true, true, false, true, true, true, true}},
  };
  for (const Row& r : rows) {
    r.run();
    EXPECT_EQ(s_.paint.mode, r.mode) << r.action;
    EXPECT_EQ(s_.doc.overlays.labels.shown, r.labels) << r.action;
    EXPECT_TRUE(s_.paint.buttons == r.buttons) << r.action;
  }
  EXPECT_TRUE(s_.doc.overlays.paint.empty());  // the confirmed new painting discarded the record
}

TEST_F(PaintingTest, ReadAndSaveGoThroughThePaintFolder) {
  OpenPainting(s_, ports_.ports);
  Click(150, 300);
  const fs::path folder = s_.startup_folder / "Paint";
  // The name is given without an extension and the file is saved under it as given.
  ports_.dialogs.files = {(folder / "map").string()};
  EndPainting(s_);
  SavePaint(s_, ports_.ports);
  EXPECT_EQ(ports_.dialogs.folders.back(), folder.string());
  ASSERT_TRUE(fs::exists(folder / "map"));
  EXPECT_EQ(ports_.dialogs.filters.back(), "ペイントファイル (*.pnt)|*.pnt|その他 (*.*)|*.*");
  // A new painting, then the file read back: the same picture.
  const Raster painted = s_.canvas.Pixels();
  ports_.dialogs.answers = {Answer::kOk};
  StartNewPainting(s_, ports_.ports);
  ports_.dialogs.files = {(folder / "map").string()};
  ReadPaint(s_, ports_.ports);
  EXPECT_FALSE(s_.paint.mode);
  EXPECT_EQ(s_.doc.overlays.paint.size(), 1u);
  // Compares all 600 rows of 600 pixels.
  EXPECT_TRUE(std::equal(painted.Rows(0, 600), painted.Rows(0, 600) + 600 * 600, s_.canvas.Pixels().Rows(0, 600)));
  // The read dialog's filter differs from the save dialog's only in its second entry.
  EXPECT_EQ(ports_.dialogs.filters.back(), "ペイントファイル (*.pnt)|*.pnt|全て (*.*)|*.*");
  // A broken file: one message naming it; records and state as they were.
  std::ofstream(folder / "broken.pnt") << "1,2,red\r\n";
  // Paint mode is entered first, so the check below shows that a refused read leaves the mode as
  // it was too.
  ContinuePainting(s_);
  ports_.dialogs.files = {(folder / "broken.pnt").string()};
  ReadPaint(s_, ports_.ports);
  EXPECT_NE(ports_.dialogs.asked.back().find("broken.pnt"), std::string::npos);
  EXPECT_EQ(s_.doc.overlays.paint.size(), 1u);
  EXPECT_TRUE(s_.paint.mode);
}

}  // namespace
}  // namespace kartix
