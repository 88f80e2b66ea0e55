// The data-map window's actions on the real map, with scripted dialogs and
// clipboard.
#include "overlays/data_map.h"

#include <gtest/gtest.h>

#include <functional>

#include "cli/render_options.h"
#include "document/document_file.h"
#include "engine/test_face.h"
#include "file_menu/document_menu.h"
#include "painting/municipal_settings.h"
#include "render/data_map_layer.h"
#include "scratch_folder.h"
#include "scripted_ports.h"
#include "session/document_changes.h"
#include "session/redraw.h"
#include "session/start.h"

namespace kartix {
namespace {

constexpr const char* kPopulation =
    "都道府県,人口,面積\n"
    "北海道,5224614,83424\n"
    "東京都,14047594,2194\n"
    "大阪府,8837685,1905\n"
    "沖縄県,1467480,2282\n";

class DataMapTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    ASSERT_TRUE(StartRun(s_, 2, KARTIX_DATA, OpenTestFace(), ports_.progress).Started());
    s_.startup_folder = dir_;
  }
  const DataMapOverlay& Map() const { return s_.doc.overlays.data_map; }
  const DataMapWindowState& Window() const { return s_.data_map_window; }
  int Pixels(Colour c) const {
    int n = 0;
    for (int y = 0; y < s_.doc.size.height; ++y)
      for (int x = 0; x < s_.doc.size.width; ++x) n += s_.canvas.GetPixel(x, y) == c;
    return n;
  }
  void OpenTable(const std::string& name, const std::string& bytes) {
    ports_.dialogs.files = {Write(name, bytes).string()};
    OpenDataMapTable(s_, ports_.ports);
  }
  Session s_;
  ScriptedPorts ports_;
};

TEST_F(DataMapTest, AGoodTableColoursTheMapAndOneWithFaultsChangesNothing) {
  ASSERT_EQ(Pixels(kNoDataColour), 0);
  const int redraws = s_.redraws.redraw_count;
  OpenTable("人口.csv", kPopulation);
  EXPECT_EQ(ports_.dialogs.filters.back(), kTableFilter);
  EXPECT_EQ(ports_.dialogs.folders.back(), dir_.string());
  ASSERT_EQ(Window().faults, std::vector<std::string>{});
  EXPECT_EQ(Window().header, (std::vector<std::string>{"都道府県", "人口", "面積"}));
  EXPECT_EQ(Window().status, "人口.csv を読み込みました（4 行，UTF-8，コンマ区切り）．値のない都道府県が 43 あります");
  EXPECT_TRUE(Map().shown);
  EXPECT_EQ(Map().source, "人口.csv");
  EXPECT_EQ(Map().value_column, "人口");
  ASSERT_EQ(Map().values.size(), 4u);
  EXPECT_EQ(Map().values[1], (DataMapValue{"東京都", 12, 14047594}));
  EXPECT_TRUE(DocumentChanged(s_));
  EXPECT_EQ(s_.redraws.redraw_count, redraws + 1);
  // Drawn: Tokyo in its class's colour, the prefectures without a value grey.
  DataMapStyle style;
  ASSERT_EQ(StyleDataMap(Map(), style), "");
  EXPECT_GT(Pixels(style.fills[12].colour), 0);
  EXPECT_GT(Pixels(kNoDataColour), 1000);

  // Another column of the same table: read again from the text kept.
  ChooseDataMapColumns(s_, 1, 3);
  EXPECT_EQ(Map().value_column, "面積");
  EXPECT_EQ(Map().values[0].value, 83424);

  // Tables that cannot be read: every fault listed, the map as it was.
  MarkDocumentSaved(s_);
  const DataMapOverlay before = Map();
  const int drawn = s_.redraws.redraw_count;
  const auto unchanged = [&](const char* what) {
    EXPECT_EQ(Map(), before) << what;
    EXPECT_FALSE(DocumentChanged(s_)) << what;
    EXPECT_EQ(s_.redraws.redraw_count, drawn) << what;
  };
  OpenTable("誤り.csv", "地域,値\n東京都,1\nTokio,2\n大阪,x\n東京,3\n");
  ASSERT_EQ(Window().faults.size(), 3u);
  EXPECT_TRUE(Window().faults[0].starts_with("3 行目: 'Tokio' に当たる都道府県"));
  EXPECT_TRUE(Window().faults[1].starts_with("4 行目: 'x' は数値ではありません"));
  EXPECT_EQ(Window().faults[2], "5 行目: '東京' は 2 行目と同じ地域です");
  EXPECT_EQ(Window().status, "誤り.csv に 3 か所の誤りがあります（直すまで地図は前のままです）");
  unchanged("faults of rows");
  ChooseDataMapColumns(s_, 1, 5);
  EXPECT_EQ(Window().faults, std::vector<std::string>{"5 列目がありません（見出しは 2 列です）"});
  EXPECT_EQ(Window().status, "誤り.csv を読み込めません（地図は前のままです）");
  unchanged("no such column");
  ports_.dialogs.files = {(dir_ / "なし.csv").string()};
  OpenDataMapTable(s_, ports_.ports);
  ASSERT_EQ(Window().faults.size(), 1u);
  EXPECT_TRUE(Window().faults[0].starts_with("表 " + (dir_ / "なし.csv").string() + " を読み込めません"));
  unchanged("no such file");
  OpenDataMapTable(s_, ports_.ports);  // the dialog cancelled
  unchanged("cancelled");
}

TEST_F(DataMapTest, APastedTableIsReadAsAFileIs) {
  PasteDataMapTable(s_, ports_.clipboard);  // nothing on the clipboard
  EXPECT_TRUE(Window().status.starts_with("クリップボードに表がありません"));
  EXPECT_TRUE(Map().values.empty());
  EXPECT_FALSE(DocumentChanged(s_));
  // Cells copied from a spreadsheet: tab-separated, CR LF line ends.
  ports_.clipboard.text = "都道府県\t人口\r\n13\t14,047,594\r\nJP-27\t8837685\r\n";
  PasteDataMapTable(s_, ports_.clipboard);
  EXPECT_EQ(Window().status, "貼り付けた表を読み込みました（2 行，UTF-8，タブ区切り）．値のない都道府県が 45 あります");
  EXPECT_EQ(Map().source, kPastedSource);
  EXPECT_EQ(Map().values, (std::vector<DataMapValue>{{"13", 12, 14047594}, {"JP-27", 26, 8837685}}));
  EXPECT_TRUE(Map().shown);
  EXPECT_TRUE(DocumentChanged(s_));
}

// Each setting changes the document and redraws; together they make the
// data map that kartix-render's options make, so both draw the same picture.
TEST_F(DataMapTest, EverySettingChangesTheDocumentAndRedraws) {
  const auto table = Write("人口.csv", kPopulation);
  ReadDataMapText(s_, kPopulation, "人口.csv");
  ports_.dialogs.colours = {0x00FF00FF};
  const struct {
    const char* name;
    std::function<void()> change;
    std::function<bool(const DataMapOverlay&)> done;
  } cases[] = {
      {"method", [&] { SetDataMapMethod(s_, ClassMethod::kEqual); },
       [](const DataMapOverlay& m) { return m.method == ClassMethod::kEqual; }},
      {"classes", [&] { SetDataMapClasses(s_, 12); }, [](const DataMapOverlay& m) { return m.classes == 9; }},
      {"palette", [&] { SetDataMapPalette(s_, "YlOrRd"); },
       [](const DataMapOverlay& m) { return m.palette == "YlOrRd"; }},
      {"reversed", [&] { SetDataMapReversed(s_, true); }, [](const DataMapOverlay& m) { return m.reversed; }},
      {"no-data colour", [&] { ChooseDataMapNoDataColour(s_, ports_.dialogs); },
       [](const DataMapOverlay& m) { return m.no_data == 0x00FF00FF; }},
      {"hatch", [&] { SetDataMapHatch(s_, true); }, [](const DataMapOverlay& m) { return m.hatch_no_data; }},
      {"legend", [&] { SetDataMapLegend(s_, LegendPlace::kUpperLeft); },
       [](const DataMapOverlay& m) { return m.legend == LegendPlace::kUpperLeft; }},
      {"title", [&] { SetDataMapTitle(s_, "総人口"); }, [](const DataMapOverlay& m) { return m.title == "総人口"; }},
      {"unit", [&] { SetDataMapUnit(s_, "人"); }, [](const DataMapOverlay& m) { return m.unit == "人"; }},
      {"counts", [&] { SetDataMapCounts(s_, true); }, [](const DataMapOverlay& m) { return m.counts; }},
      {"breaks", [&] { SetDataMapBreaks(s_, "2000000, 5000000,１０００００００"); },
       [](const DataMapOverlay& m) {
         return m.method == ClassMethod::kManual && m.classes == 4 &&
                m.manual_breaks == std::vector<double>{2000000, 5000000, 10000000};
       }},
      {"hidden", [&] { SetDataMapShown(s_, false); }, [](const DataMapOverlay& m) { return !m.shown; }},
      {"shown", [&] { SetDataMapShown(s_, true); }, [](const DataMapOverlay& m) { return m.shown; }},
  };
  for (const auto& c : cases) {
    MarkDocumentSaved(s_);
    const int redraws = s_.redraws.redraw_count;
    c.change();
    EXPECT_TRUE(c.done(Map())) << c.name;
    EXPECT_TRUE(DocumentChanged(s_)) << c.name;
    EXPECT_EQ(s_.redraws.redraw_count, redraws + 1) << c.name;
  }
  std::string error;
  auto options = ParseRenderOptions(
      {"--choropleth", table.string(), "--breaks", "2000000,5000000,10000000", "--palette", "YlOrRd", "--reverse",
       "--no-data-colour", "0xFF00FF", "--hatch-no-data", "--legend", "upper-left", "--legend-title", "総人口",
       "--legend-unit", "人", "--legend-counts", "-o", (dir_ / "map.png").string()},
      error);
  ASSERT_TRUE(options) << error;
  DataMapOverlay& rendered = options->document.overlays.data_map;
  const ValueTableResult read = ReadValueTableFile(table, {});
  ASSERT_TRUE(read.table);
  ASSERT_EQ(SetDataMapTable(rendered, *read.table, table.filename().string()), "");
  EXPECT_EQ(Map(), rendered);

  // Breaks that are no numbers are told and change nothing.
  MarkDocumentSaved(s_);
  SetDataMapBreaks(s_, "1000万,2000万");
  EXPECT_EQ(Window().breaks_text, "1000万,2000万");  // as typed, to be corrected
  EXPECT_TRUE(DataMapStatusLine(Window()).text.starts_with("区切りは 1000,2500 のように"));
  EXPECT_FALSE(DocumentChanged(s_));
}

TEST_F(DataMapTest, ClassesTheMapCannotHaveAreToldUntilMended) {
  ReadDataMapText(s_, kPopulation, "人口.csv");
  // Switching to manual classes starts from the breaks the map shows, as its
  // legend rounds them: the quintiles of the four values, less the one
  // with no value since the one before (8,115,070.8).
  SetDataMapMethod(s_, ClassMethod::kManual);
  EXPECT_EQ(Map().manual_breaks, (std::vector<double>{3721760, 5947228, 10921649}));
  EXPECT_EQ(Map().classes, 4);
  EXPECT_EQ(Window().breaks_text, "3721760,5947228,10921649");
  EXPECT_EQ(Window().fault, "");
  // Breaks out of order are told, and the map keeps its classes.
  MarkDocumentSaved(s_);
  SetDataMapBreaks(s_, "5000000,1000000");
  EXPECT_EQ(DataMapStatusLine(Window()).text,
            "区切りは小さい順に，同じ値を重ねずに並べてください（2 番目の 1000000 が 1 番目の 5000000 "
            "より大きくありません）．地図は前のままです");
  EXPECT_EQ(Map().manual_breaks, (std::vector<double>{3721760, 5947228, 10921649}));
  EXPECT_EQ(Window().fault, "");
  EXPECT_FALSE(DocumentChanged(s_));
  // Breaks typed next that cannot be read are told over the older fault.
  SetDataMapBreaks(s_, "1000000,,3000000");
  EXPECT_TRUE(DataMapStatusLine(Window()).fault);
  EXPECT_TRUE(DataMapStatusLine(Window()).text.starts_with("区切りは 1000,2500 のように"));
  SetDataMapBreaks(s_, "5000000,1000000");
  EXPECT_TRUE(DataMapStatusLine(Window()).text.starts_with("区切りは小さい順に"));
  SetDataMapBreaks(s_, "1000000,5000000");
  EXPECT_FALSE(DataMapStatusLine(Window()).fault);
  EXPECT_EQ(Map().manual_breaks, (std::vector<double>{1000000, 5000000}));
  // Another method ends the telling of breaks typed before.
  SetDataMapBreaks(s_, "5000000,1000000");
  ASSERT_TRUE(DataMapStatusLine(Window()).fault);
  SetDataMapMethod(s_, ClassMethod::kEqual);
  EXPECT_FALSE(DataMapStatusLine(Window()).fault);
  // Nine equal classes keep their empty ones: more than Set2's eight colours.
  SetDataMapClasses(s_, 9);
  SetDataMapPalette(s_, "Set2");
  EXPECT_EQ(Window().fault, "配色 Set2 は 8 階級までです");
  SetDataMapClasses(s_, 8);
  EXPECT_EQ(Window().fault, "");
}

// The legend's corner is chosen by the map's land alone: sea painted over
// (the bays and lakes it leaves would have drawn the legend onto Kyushu)
// changes only the pixels it covers.
TEST_F(DataMapTest, TheLegendStaysWhereItCoversTheLeastLand) {
  s_.doc.options.data_credit = false;  // its letters blend with what lies under them
  ReadDataMapText(s_, kPopulation, "人口.csv");
  // The latitude factor, refined on every redraw, settles into turns of
  // two values: the pictures compared are drawn with the same one.
  for (int i = 0; i < 4; ++i) RedrawMap(s_);
  const int side = s_.doc.size.width;
  const auto picture = [&] {
    std::vector<Colour> pixels;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) pixels.push_back(s_.canvas.GetPixel(x, y));
    return pixels;
  };
  const std::vector<Colour> plain = picture();
  const PixelMapping mapping(s_.doc.view, s_.doc.size);
  const Colour water = s_.doc.options.water;
  const MapPoint sea = mapping.ToMap(595, 595);
  ASSERT_EQ(s_.canvas.GetPixel(595, 595), water);
  s_.doc.overlays.paint.push_back({sea.x, sea.y, 0x0000FF});
  RedrawMap(s_);
  RedrawMap(s_);
  const std::vector<Colour> painted = picture();
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (painted[i] != plain[i]) {
      ASSERT_EQ(plain[i], water) << i % side << "," << i / side << " now " << painted[i];
    }
  }
  // The scale bar drawn in that corner takes it: the legend goes to another.
  const PixelPoint corner{side - 15, side - 15};  // inside the legend's box there, on its white
  ASSERT_EQ(s_.canvas.GetPixel(corner.x, corner.y), kWhite);
  s_.doc.scale_bar = {side - 130, side - 15};
  s_.doc.options.scale_bar = true;
  RedrawMap(s_);
  EXPECT_NE(s_.canvas.GetPixel(corner.x, corner.y), kWhite);
}

// 市区町村界 stay over a data map of prefectures.
TEST_F(DataMapTest, MunicipalBordersShowOverPrefectureFills) {
  ReadDataMapText(s_, kPopulation, "人口.csv");
  const Colour line = s_.doc.overlays.municipal.border, outline = s_.doc.overlays.highlights.border;
  ASSERT_EQ(Pixels(line), 0);
  const int outlines = Pixels(outline);
  SetMunicipalBorders(s_, true);
  EXPECT_GT(Pixels(line), 2000);
  // The prefectures' outlines stay over them, 都府県界 off as it starts
  // (the municipal lines end on the coast, over a few of its pixels; drawn
  // over the boundaries between prefectures, they took 29 % of the outline).
  ASSERT_FALSE(s_.doc.options.borders);
  EXPECT_GE(Pixels(outline), outlines * 9 / 10);
}

// A document opened or made new brings its own data map; the table of the
// one before is no longer at hand.
TEST_F(DataMapTest, ADocumentShowsItsOwnDataMap) {
  ReadDataMapText(s_, kPopulation, "人口.csv");
  SetDataMapBreaks(s_, "2000000,9000000");
  const MapDocument saved = s_.doc;
  ASSERT_EQ(WriteDocumentFile(dir_ / "人口.kartix", saved, saved.view.latitude_factor), "");
  ports_.dialogs.answers = {Answer::kNo};  // 保存しない
  NewDocument(s_, ports_.ports);
  EXPECT_TRUE(Map().values.empty());
  EXPECT_TRUE(Window().header.empty() && Window().text.empty() && Window().status.empty());
  ASSERT_TRUE(OpenDocumentFile(s_, ports_.ports, dir_ / "人口.kartix"));
  EXPECT_EQ(Map(), saved.overlays.data_map);
  EXPECT_EQ(Window().status, "地図ファイルの表（人口.csv）：4 行");
  EXPECT_EQ(Window().breaks_text, "2000000,9000000");
  ChooseDataMapColumns(s_, 1, 3);  // no table to read again
  EXPECT_EQ(Map(), saved.overlays.data_map);
  // クリア asks; the look stays for the next table.
  ports_.dialogs.answers = {Answer::kCancel};
  ClearDataMap(s_, ports_.dialogs);
  EXPECT_EQ(Map().values.size(), 4u);
  ports_.dialogs.answers = {Answer::kOk};
  ClearDataMap(s_, ports_.dialogs);
  EXPECT_TRUE(Map().values.empty());
  EXPECT_FALSE(Map().shown);
  EXPECT_EQ(Map().manual_breaks, (std::vector<double>{2000000, 9000000}));
  EXPECT_EQ(ports_.dialogs.asked.back(), "統計地図の表を消去しますか？");
}

}  // namespace
}  // namespace kartix
