// The ファイル menu's documents, with scripted questions and file dialogs.
#include "file_menu/document_menu.h"

#include <gtest/gtest.h>

#include "document/document_file.h"
#include "engine/test_face.h"
#include "file_menu/recovery.h"
#include "painting/prefecture_settings.h"
#include "scratch_folder.h"
#include "scripted_ports.h"
#include "session/display_controls.h"
#include "session/redraw.h"
#include "session/start.h"

namespace kartix {
namespace {

class DocumentMenuTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    ASSERT_TRUE(StartRun(s_, 2, KARTIX_DATA, OpenTestFace(), ports_.progress).Started());
    s_.startup_folder = dir_;
  }
  // A document of another range, options and overlays, saved as a file.
  std::filesystem::path OtherDocument(const std::string& name) {
    MapDocument d = s_.doc;
    SetRange(d.view, kWholeArea);
    d.options.graticule = true;
    d.options.land = 0x0000FFFF;   // 黄
    d.options.water = 0x00123456;  // no item has it
    d.overlays.highlights = {{42, 46}, 0x00008000, 0x00000000, true};
    d.overlays.paint = {{3955000, 5319366, 0x0000FF00}};
    d.overlays.labels.factor = 1.5f;
    const auto path = dir_ / name;
    EXPECT_EQ(WriteDocumentFile(path, d, d.view.latitude_factor), "");
    return path;
  }
  Session s_;
  ScriptedPorts ports_;
};

TEST_F(DocumentMenuTest, ChangesAreWhatTheFileDoesNotHold) {
  EXPECT_FALSE(DocumentChanged(s_));  // after the start
  EXPECT_EQ(DocumentName(s_), "無題");
  RedrawMap(s_);  // a new latitude factor is no change
  EXPECT_FALSE(DocumentChanged(s_));
  SetOption(s_, Option::kGraticule, true);
  EXPECT_TRUE(DocumentChanged(s_));
  SetOption(s_, Option::kGraticule, false);
  EXPECT_FALSE(DocumentChanged(s_));
  s_.doc.overlays.labels.rows.push_back({"○", "1", "2", "x", "8"});  // typed into the table
  EXPECT_TRUE(DocumentChanged(s_));
}

TEST_F(DocumentMenuTest, SaveAsThenSaveWritesTheFileAndRemembersIt) {
  SetOption(s_, Option::kBorders, true);
  ports_.dialogs.files = {(dir_ / "関東").string()};
  ASSERT_TRUE(SaveDocument(s_, ports_.ports));  // no file yet: 名前を付けて保存
  EXPECT_EQ(ports_.dialogs.filters.back(), kDocumentFilter);
  EXPECT_EQ(s_.file.path, dir_ / "関東.kartix");
  EXPECT_EQ(DocumentName(s_), "関東.kartix");
  EXPECT_FALSE(DocumentChanged(s_));
  EXPECT_NE(Bytes(dir_ / "関東.kartix").find("\"borders\": true"), std::string::npos);
  SetOption(s_, Option::kGraticule, true);
  ASSERT_TRUE(SaveDocument(s_, ports_.ports));  // 上書き保存: no dialog
  EXPECT_EQ(ports_.dialogs.filters.size(), 1u);
  EXPECT_NE(Bytes(dir_ / "関東.kartix").find("\"graticule\": true"), std::string::npos);
  EXPECT_EQ(s_.file.recent, std::vector<std::filesystem::path>{dir_ / "関東.kartix"});
  // A folder that cannot be written: told, and the document stays changed.
  SetOption(s_, Option::kLakes, false);
  ports_.dialogs.files = {(dir_ / "no" / "such.kartix").string()};
  EXPECT_FALSE(SaveDocumentAs(s_, ports_.ports));
  EXPECT_NE(
      ports_.dialogs.asked.back().find("地図ファイル " + (dir_ / "no" / "such.kartix").string() + " に保存できません"),
      std::string::npos);
  EXPECT_TRUE(DocumentChanged(s_));
  EXPECT_EQ(s_.file.path, dir_ / "関東.kartix");
}

TEST_F(DocumentMenuTest, OpeningShowsTheDocumentInEveryWindow) {
  const auto path = OtherDocument("other.kartix");
  ASSERT_TRUE(OpenDocumentFile(s_, ports_.ports, path));
  EXPECT_EQ(s_.doc.view.width, kWholeArea.width);
  EXPECT_FALSE(s_.navigation.whole_area_next);  // the button offers 標準範囲
  EXPECT_TRUE(s_.doc.options.graticule);
  EXPECT_FALSE(DocumentChanged(s_));
  EXPECT_EQ(DocumentName(s_), "other.kartix");
  // The windows show it: colour groups, boxes, the paint counter, the
  // label size.
  EXPECT_EQ(s_.controls.colour_items, (std::array<int, 4>{3, 1, 0, 1}));
  EXPECT_EQ(s_.controls.colour_dialog, Colour{0x00123456});
  EXPECT_TRUE(s_.controls.one_degree_enabled);
  EXPECT_FALSE(s_.controls.borders_enabled);  // 県域のみ
  EXPECT_TRUE(s_.prefecture_window.checked[42] && s_.prefecture_window.checked[46]);
  EXPECT_EQ(s_.prefecture_window.fill_item, 2);    // 緑
  EXPECT_EQ(s_.prefecture_window.border_item, 2);  // 黒
  EXPECT_EQ(s_.paint.counter, 1);
  EXPECT_EQ(s_.label_window.factor_item, 4);  // ×1.5
  // A refused file changes nothing.
  const MapDocument before = s_.doc;
  const auto bad = Write("bad.kartix", "{\"format\": \"kartix-map\", \"version\": 1, \"paint\": 5}");
  EXPECT_FALSE(OpenDocumentFile(s_, ports_.ports, bad));
  EXPECT_NE(ports_.dialogs.asked.back().find("\"paint\" は [ ] で囲んだ並び"), std::string::npos);
  EXPECT_EQ(s_.file.path, path);
  EXPECT_EQ(s_.doc.overlays.paint, before.overlays.paint);
}

// 新規 gives the very map the program starts with, pixel for pixel.
TEST_F(DocumentMenuTest, ANewDocumentIsTheMapOfTheStart) {
  const Raster start = s_.canvas.Pixels();
  SetRange(s_.doc.view, kWholeArea);
  SetOption(s_, Option::kBorders, true);
  ports_.dialogs.answers = {Answer::kNo};
  NewDocument(s_, ports_.ports);
  const Raster fresh = s_.canvas.Pixels();
  for (int y = 0; y < s_.doc.size.height; ++y)
    for (int x = 0; x < s_.doc.size.width; ++x) ASSERT_EQ(fresh.At(x, y), start.At(x, y)) << x << "," << y;
}

TEST_F(DocumentMenuTest, ChangesAreNotLostWithoutAQuestion) {
  const auto path = OtherDocument("other.kartix");
  SetOption(s_, Option::kBorders, true);
  // キャンセル: nothing happens.
  ports_.dialogs.answers = {Answer::kCancel};
  EXPECT_FALSE(OpenDocumentFile(s_, ports_.ports, path));
  EXPECT_EQ(ports_.dialogs.asked.back(), "地図「無題」への変更を保存しますか？");
  EXPECT_TRUE(s_.doc.options.borders);
  // 保存する, and the save dialog cancelled: nothing happens either.
  ports_.dialogs.answers = {Answer::kYes};
  NewDocument(s_, ports_.ports);
  EXPECT_TRUE(s_.doc.options.borders);
  // 保存しない: the new document.
  ports_.dialogs.answers = {Answer::kNo};
  s_.doc.overlays.paint = {{1, 2, 3}};
  NewDocument(s_, ports_.ports);
  EXPECT_FALSE(s_.doc.options.borders);
  EXPECT_TRUE(s_.doc.overlays.paint.empty());
  EXPECT_EQ(s_.doc.store.islands.Count(), 43);  // the map data stay
  EXPECT_FALSE(DocumentChanged(s_));
  // 保存する with a file: saved, then opened.
  SetOption(s_, Option::kLakes, false);
  ports_.dialogs.answers = {Answer::kYes};
  ports_.dialogs.files = {(dir_ / "mine.kartix").string()};
  EXPECT_TRUE(OpenDocumentFile(s_, ports_.ports, path));
  EXPECT_NE(Bytes(dir_ / "mine.kartix").find("\"lakes\": false"), std::string::npos);
  EXPECT_EQ(s_.file.recent, (std::vector<std::filesystem::path>{path, dir_ / "mine.kartix"}));
}

TEST_F(DocumentMenuTest, TheLatestFiveDocumentsNewestFirst) {
  std::vector<std::filesystem::path> paths;
  for (int i = 0; i < 7; ++i) paths.push_back(OtherDocument("d" + std::to_string(i) + ".kartix"));
  for (const auto& p : paths) ASSERT_TRUE(OpenDocumentFile(s_, ports_.ports, p));
  ASSERT_TRUE(OpenDocumentFile(s_, ports_.ports, paths[3]));
  EXPECT_EQ(s_.file.recent, (std::vector<std::filesystem::path>{paths[3], paths[6], paths[5], paths[4], paths[2]}));
  // Chosen from the list itself, as the menu does: the list reorders while
  // the document opens.
  ASSERT_TRUE(OpenDocumentFile(s_, ports_.ports, s_.file.recent[3]));
  EXPECT_EQ(s_.file.path, paths[4]);
  EXPECT_EQ(s_.file.recent, (std::vector<std::filesystem::path>{paths[4], paths[3], paths[6], paths[5], paths[2]}));
  // One that is gone leaves the list as it is told; one that cannot be
  // read stays, to be mended.
  std::filesystem::remove(paths[6]);
  Write("d5.kartix", "{");
  EXPECT_FALSE(OpenDocumentFile(s_, ports_.ports, paths[6]));
  EXPECT_FALSE(OpenDocumentFile(s_, ports_.ports, paths[5]));
  EXPECT_EQ(s_.file.recent, (std::vector<std::filesystem::path>{paths[4], paths[3], paths[5], paths[2]}));
}

TEST_F(DocumentMenuTest, ChangesNotSavedAreKeptForTheNextStart) {
  const auto folder = dir_ / "recovery";
  EXPECT_EQ(KeepForRecovery(s_, folder), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "recovery.kartix"));  // nothing to keep
  ports_.dialogs.files = {(dir_ / "kept.kartix").string()};
  ASSERT_TRUE(SaveDocument(s_, ports_.ports));
  s_.doc.overlays.paint = {{3955000, 5319366, 0x0000FF00}};
  EXPECT_EQ(KeepForRecovery(s_, folder), "");
  // The next start: declined, it is gone; accepted, the work is back,
  // changed, under its own file's name.
  Session next;
  ASSERT_TRUE(StartRun(next, 2, KARTIX_DATA, OpenTestFace(), ports_.progress).Started());
  ports_.dialogs.answers = {Answer::kYes};
  ASSERT_TRUE(OfferRecovery(next, ports_.ports, folder));
  EXPECT_EQ(ports_.dialogs.asked.back(), "前回，保存されないまま終わった地図があります．復元しますか？");
  EXPECT_EQ(next.doc.overlays.paint, s_.doc.overlays.paint);
  EXPECT_EQ(next.file.path, dir_ / "kept.kartix");
  EXPECT_TRUE(DocumentChanged(next));
  ports_.dialogs.answers = {Answer::kNo};
  EXPECT_FALSE(OfferRecovery(next, ports_.ports, folder));
  EXPECT_FALSE(std::filesystem::exists(folder / "recovery.kartix"));
  EXPECT_FALSE(OfferRecovery(next, ports_.ports, folder));  // nothing left to offer
}

}  // namespace
}  // namespace kartix
