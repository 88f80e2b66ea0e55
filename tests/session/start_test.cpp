/*
 * Tests for starting a run and for the controls used after it. They use a scratch folder plus
 * scripted dialogs, clipboard and progress. StartRun takes a size item, the data folder, a test
 * face and a progress port. The tests check the canvas width, map size items, messages for a
 * missing or cut data folder, every branch of the exit questions, colour items, option companions,
 * and map size combined with reduction.
 */
#include "session/start.h"

#include <gtest/gtest.h>

#include "engine/test_face.h"
#include "scratch_folder.h"
#include "scripted_ports.h"
#include "session/display_controls.h"
#include "session/map_size.h"

namespace kartix {
namespace {

class StartTest : public ScratchFolderTest {
 protected:
  // The item picks the largest multiplier: item 0 gives ×2 with a 1200-wide canvas, item 2 gives M
  // 4, and item 3 gives a 3000-wide canvas.
  void Start(int item) { ASSERT_TRUE(StartRun(state_, item, KARTIX_DATA, OpenTestFace(), progress_).Started()); }
  Session state_;
  ScriptedDialogs dialogs_;
  ScriptedClipboard clipboard_;
  ScriptedProgress progress_;
};

TEST_F(StartTest, StartPreparesDrawsTwiceAndFillsTheMapSizeGroup) {
  Start(0);  // ×2
  EXPECT_EQ(state_.canvas.Width(), 1200);
  // With M 2 the third item repeats the second side, "1200", and is disabled.
  EXPECT_EQ(state_.controls.size_items, (std::array<std::string, 3>{" 600", "1200", "1200"}));
  EXPECT_FALSE(state_.controls.third_size_enabled);
  EXPECT_EQ(state_.controls.size_hint, "最大倍率 ×2");
  EXPECT_EQ(state_.redraws.redraw_count, 2);
  EXPECT_EQ(state_.constants.Text(Constant::kAspect), "0.8453");
  // Progress is shown once with its drawing text and is hidden again before StartRun returns.
  EXPECT_EQ(progress_.shown, std::vector<std::string>{"地図を描いています"});
  EXPECT_FALSE(progress_.visible);
  Session five;
  ASSERT_TRUE(StartRun(five, 3, KARTIX_DATA, OpenTestFace(), progress_).Started());
  EXPECT_EQ(five.canvas.Width(), 3000);
  EXPECT_EQ(five.controls.size_items[2], "3000");
  EXPECT_TRUE(five.controls.third_size_enabled);
}

TEST_F(StartTest, MissingDataEndsTheRunAndDamagedDataIsToldOnce) {
  const StartResult missing = StartRun(state_, 2, "/no/such/folder", OpenTestFace(), progress_);
  EXPECT_FALSE(missing.Started());
  EXPECT_EQ(missing.fatal, "地図データのフォルダ /no/such/folder がありません\n");  // said once
  // The islands cut inside a record: the run goes on with the records before it.
  const auto dir = dir_ / "damaged";
  std::filesystem::copy(KARTIX_DATA, dir);
  std::filesystem::resize_file(dir / "islands.bin", std::filesystem::file_size(dir / "islands.bin") - 10);
  const StartResult damaged = StartRun(state_, 2, dir, OpenTestFace(), progress_);
  EXPECT_TRUE(damaged.Started());
  EXPECT_NE(damaged.damaged.find("islands.bin"), std::string::npos);
  EXPECT_NE(damaged.damaged.find("記録 43 は途中で切れています"), std::string::npos) << damaged.damaged;
  EXPECT_TRUE(damaged.damaged.ends_with("しかありません）。それより前の記録だけを描きます\n")) << damaged.damaged;
  EXPECT_EQ(state_.doc.store.islands.Count(), 42);
}

TEST_F(StartTest, ExitSequenceInEveryBranch) {
  Start(2);
  const std::string kClipboardQuestion = "終了する前に，クリップボードに保存した地図画像を削除しますか？";
  struct Case {
    bool holds_map;
    std::deque<Answer> answers;
    bool ends;
    int questions, clears;
    bool holds_after;
  };
  // Answers are used in order. The clipboard question comes first only when the clipboard holds
  // the map, and a yes to it clears the clipboard once. The last answer decides whether the run
  // ends.
  const Case cases[] = {
      {false, {Answer::kYes}, true, 1, 0, false},
      {false, {Answer::kNo}, false, 1, 0, false},
      {true, {Answer::kCancel}, false, 1, 0, true},
      {true, {Answer::kYes, Answer::kNo}, false, 2, 1, false},  // emptied, then stays
      {true, {Answer::kYes, Answer::kYes}, true, 2, 1, false},
      {true, {Answer::kNo, Answer::kYes}, true, 2, 0, true},
  };
  for (const Case& c : cases) {
    state_.controls.clipboard_holds_map = c.holds_map;
    dialogs_.answers = c.answers;
    dialogs_.asked.clear();
    clipboard_.clears = 0;
    // The return value says whether the run ends; the clipboard flag is checked after each case.
    EXPECT_EQ(RunExitSequence(state_, dialogs_, clipboard_), c.ends);
    ASSERT_EQ(static_cast<int>(dialogs_.asked.size()), c.questions);
    EXPECT_EQ(dialogs_.asked[0] == kClipboardQuestion, c.holds_map);
    EXPECT_EQ(clipboard_.clears, c.clears);
    EXPECT_EQ(state_.controls.clipboard_holds_map, c.holds_after);
  }
}

TEST_F(StartTest, OtherColourConfirmedOrCancelled) {
  Start(2);
  // The first colour dialog confirms a colour and the second is cancelled.
  dialogs_.colours = {0x00123456, std::nullopt};
  // Item 3 opens the colour dialog. The redraw that follows is expected to fill (599, 599), which
  // is water, with the new colour.
  SelectColourItem(state_, ColourGroup::kWater, 3, dialogs_);
  EXPECT_EQ(state_.doc.options.water, 0x00123456u);
  EXPECT_EQ(state_.canvas.GetPixel(599, 599), 0x00123456u);
  // The shared dialog opens on the colour last confirmed, for any group.
  SelectColourItem(state_, ColourGroup::kLand, 3, dialogs_);
  // The dialog first opened on black, then on the colour most recently confirmed, even though the
  // group is different.
  EXPECT_EQ(dialogs_.colour_starts, (std::vector<Colour>{kBlack, 0x00123456}));
  // After a cancel the land colour stays at item 0's colour, yet item 3 remains selected in the
  // group.
  EXPECT_EQ(state_.doc.options.land, 0x00FFFFFFu);  // cancelled: item 0's colour
  EXPECT_EQ(state_.controls.colour_items[static_cast<int>(ColourGroup::kLand)], 3);
  // Item 2 of the border group takes the fixed colour 0x00FF0000 without opening the dialog.
  SelectColourItem(state_, ColourGroup::kBorder, 2, dialogs_);
  EXPECT_EQ(state_.doc.options.border, 0x00FF0000u);
}

TEST_F(StartTest, MainBoxesEnableTheirCompanionsWithoutTouchingTheirMarks) {
  Start(2);
  // Dotted can be checked while its box is disabled.
  SetOption(state_, Option::kDotted, true);  // checked while disabled
  EXPECT_FALSE(state_.controls.dotted_enabled);
  SetOption(state_, Option::kBorders, true);
  EXPECT_TRUE(state_.controls.dotted_enabled);
  // Unchecking borders disables dotted but keeps its checked mark.
  SetOption(state_, Option::kBorders, false);
  EXPECT_FALSE(state_.controls.dotted_enabled);
  EXPECT_TRUE(state_.doc.options.dotted);
  SetOption(state_, Option::kGraticule, true);
  EXPECT_TRUE(state_.controls.one_degree_enabled);
}

TEST_F(StartTest, MapSizeAndReduction) {
  Start(2);  // M = 4
  // Item 2 under M 4 gives 600 × 4 = 2400. The scale bar's x scales to 240 × 4 = 960, and scroll_x
  // becomes 900.
  SetMapSize(state_, 2, progress_);
  EXPECT_EQ(state_.doc.size.width, 2400);
  EXPECT_EQ(state_.controls.scroll_x, 900);
  EXPECT_EQ(state_.doc.scale_bar.x, 960);
  // Under reduction 5 the third item, still selected, gives 2400 / 5 = 480.
  SetReduction(state_, 5, progress_);
  EXPECT_EQ(state_.controls.size_items, (std::array<std::string, 3>{"120", "240", "480"}));
  EXPECT_EQ(state_.doc.size.width, 480);  // the third item stays selected
  SetMapSize(state_, 0, progress_);
  EXPECT_EQ(state_.doc.size.width, 120);
  // Returning to reduction 1 with item 0 selected gives 600 and puts the scale bar back at x 240.
  SetReduction(state_, 1, progress_);
  EXPECT_EQ(state_.controls.size_items[0], " 600");
  EXPECT_EQ(state_.doc.size.width, 600);
  EXPECT_EQ(state_.doc.scale_bar.x, 240);
}

}  // namespace
}  // namespace kartix
