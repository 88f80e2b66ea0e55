// kartix-render end to end, on the shipped map data.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "decode_png.h"
#include "navigation/pointer_dispatch.h"
#include "navigation/range_selection.h"
#include "output/map_output.h"
#include "overlays/circles.h"
#include "overlays/labels.h"
#include "painting/painting.h"
#include "painting/prefecture_settings.h"
#include "scratch_folder.h"
#include "scripted_ports.h"
#include "session/display_controls.h"
#include "session/label_display.h"
#include "session/map_size.h"
#include "session/start.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status;
  std::string out;
};

// A shell command, with what it printed on either stream.
RunResult RunShell(const std::string& command) {
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// kartix-render on the shipped map data, unless the arguments name their own.
RunResult Render(const std::string& args) {
  const std::string data = args.find("--data ") == std::string::npos ? std::string(" --data ") + KARTIX_DATA : "";
  return RunShell(std::string(KARTIX_RENDER) + data + " " + args);
}

using KartixRenderTest = ScratchFolderTest;

TEST_F(KartixRenderTest, ReadoutsOfTheStandardRangeAfterStartUp) {
  const RunResult r = Render("--readouts");
  ASSERT_EQ(r.status, 0) << r.out;
  std::map<std::string, std::string> rows;
  std::istringstream lines(r.out);
  std::vector<std::string> order;
  for (std::string line; std::getline(lines, line);) {
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    rows[line.substr(0, tab)] = line.substr(tab + 1);
    order.push_back(line.substr(0, tab));
  }
  ASSERT_EQ(order.size(), 19u);
  EXPECT_EQ(order.front(), "地図サイズ");
  EXPECT_EQ(order.back(), "尺度幅");
  EXPECT_EQ(rows["中央経度"], "138゜30´");
  EXPECT_EQ(rows["中央緯度"], " 37゜56´");
  EXPECT_EQ(rows["幅高比"], "0.8453");
  EXPECT_EQ(rows["原点X"], "2800000");
  EXPECT_EQ(rows["座標幅"], "2100000");
  EXPECT_EQ(Render("--readouts --redraws 1").out.find("幅高比\t0.8471") != std::string::npos, true);
}

TEST_F(KartixRenderTest, WritesEachFormatAtTheChosenSize) {
  for (const char* name : {"map.png", "map.jpeg", "map.bmp"}) {
    const fs::path path = dir_ / name;
    const RunResult r = Render("--size 1200 --borders --graticule --scale-bar -o " + path.string());
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_TRUE(fs::exists(path));
    EXPECT_GT(fs::file_size(path), 10000u);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir_ / "map.png").c_str()));
  EXPECT_EQ(image.width, 1200u);
  EXPECT_EQ(image.height, 1200u);
  png_image_free(&image);
  // A PDF with its labels' font embedded: cairo, loaded for it, brings a
  // FreeType of its own beside the one linked into kartix-render.
  Write("map.lbl", "1,3900000,5300000,東京,12\r\n");
  const fs::path pdf = dir_ / "map.pdf";
  const RunResult r = Render("--labels " + (dir_ / "map.lbl").string() + " -o " + pdf.string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string bytes = Bytes(pdf);
  EXPECT_TRUE(bytes.starts_with("%PDF-"));
  EXPECT_NE(bytes.find("/FontFile2"), std::string::npos);  // the font embedded
}

TEST_F(KartixRenderTest, FailuresExitWithTheirStatusAndWriteNothing) {
  const fs::path out = dir_ / "out.png", missing = dir_ / "missing" / "map.png", locked = dir_ / "locked.png";
  Write("locked.png", "old");
  fs::permissions(locked, fs::perms::owner_read);
  const fs::path too_long = dir_ / (std::string(300, 'm') + ".png");
  const fs::path table = Write("人口.csv", "都道府県,人口\n東京都,14047594\n大阪府,8837685\n沖縄県,1467480\n");
  // The map data without the municipal map.
  const fs::path no_municipal = dir_ / "no-municipal";
  fs::create_directory(no_municipal);
  for (const fs::directory_entry& e : fs::directory_iterator(KARTIX_DATA))
    if (e.path().filename() != "municip.txt") fs::create_symlink(e.path(), no_municipal / e.path().filename());
  const fs::path damaged = dir_ / "damaged";
  fs::create_directory(damaged);
  for (const fs::directory_entry& e : fs::directory_iterator(KARTIX_DATA))
    if (e.path().filename() != "islands.bin") fs::create_symlink(e.path(), damaged / e.path().filename());
  fs::copy_file(fs::path(KARTIX_DATA) / "islands.bin", damaged / "islands.bin");
  fs::resize_file(damaged / "islands.bin", fs::file_size(damaged / "islands.bin") - 10);
  const struct {
    std::string args;
    int status;
    std::string mentions;
  } cases[] = {
      // A usage error prints its message and the usage (every one of them:
      // render_options_test).
      {"--nonsense -o " + out.string(), 2, "--nonsense"},
      {"--borders", 2, "usage: kartix-render"},
      {"--data /no/such/folder -o " + out.string(), 1, "地図データのフォルダ /no/such/folder がありません"},
      {"--data " + dir_.string() + " -o " + out.string(), 1, "islands.bin"},
      // A picture that cannot be written is told first, before the map data
      // is even looked for, in the words its writing would use.
      {"--data /no/such/folder -o " + missing.string(), 1,
       "ファイル " + missing.string() + " に保存できません（保存先のフォルダがありません）"},
      {"--data /no/such/folder -o " + too_long.string(), 1, "に保存できません（ファイル名が長すぎます）"},
      {"--data /no/such/folder -o " + locked.string(), 1, "に保存できません（書き込みが禁止されたファイルです）"},
      // What the map asks for and cannot have: drawn without it, the
      // picture would pass for the map asked for.
      {"--choropleth " + table.string() + " --breaks 9000000,5000000 -o " + out.string(), 1,
       "区切りは小さい順に，同じ値を重ねずに並べてください（2 番目の 5000000 が 1 番目の 9000000 "
       "より大きくありません）"},
      {"--choropleth " + table.string() + " --method manual -o " + out.string(), 1, "5 階級の区切りは 4 個です"},
      {"--choropleth " + table.string() + " --palette Accent --method equal --classes 9 -o " + out.string(), 1,
       "配色 Accent は 8 階級までです"},
      {"--data " + no_municipal.string() + " --municipal-borders -o " + out.string(), 1, "municip.txt を読めません"},
      // A damaged map file stops the command: it does not draw what was
      // read before the fault, as the program does.
      {"--data " + damaged.string() + " -o " + out.string(), 1,
       "islands.bin が壊れています：記録 43 は途中で切れています（11443 点のうち 11441 点しかありません）\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = Render(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
    EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
  }
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(Bytes(locked), "old");
  // Readouts that cannot be written fail the command before its picture.
  const RunResult full = RunShell("(" + std::string(KARTIX_RENDER) + " --data " + KARTIX_DATA + " --readouts -o " +
                                  out.string() + " >/dev/full)");
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.out.find("kartix-render: 標準出力に書き込めません"), std::string::npos) << full.out;
  EXPECT_FALSE(fs::exists(out));
  // cairo is loaded for the first PDF: one that cannot be loaded is told.
  fs::create_directory(dir_ / "lib");
  Write("lib/libcairo.so.2", "not a library");
  const fs::path pdf = dir_ / "map.pdf";
  const RunResult r = RunShell("LD_LIBRARY_PATH=" + (dir_ / "lib").string() + " " + KARTIX_RENDER + " --data " +
                               KARTIX_DATA + " -o " + pdf.string());
  EXPECT_EQ(r.status, 1) << r.out;
  // With the system's reason, which names the broken file.
  EXPECT_NE(r.out.find("に保存できません（PDF を書くためのライブラリ libcairo.so.2 を読み込めません：" +
                       (dir_ / "lib" / "libcairo.so.2").string()),
            std::string::npos)
      << r.out;
  EXPECT_FALSE(fs::exists(pdf));
}

// Squares selected far beyond the picture stop at the widest range a
// document holds: the document written opens again.
TEST_F(KartixRenderTest, ASelectionFarBeyondThePictureStaysAMapThatOpens) {
  const std::string far = " --select -100000,-100000,100000,100000";
  const fs::path saved = dir_ / "far.kartix";
  const RunResult r = Render(far + far + far + " --readouts --save-map " + saved.string());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("座標幅\t4000000\n"), std::string::npos) << r.out;
  const RunResult again = Render("--map " + saved.string() + " -o " + (dir_ / "far.png").string());
  EXPECT_EQ(again.status, 0) << again.out;
}

// A scale bar as far out as it may stand, then taken to a picture 25 times
// larger: it stays where a document holds it.
TEST_F(KartixRenderTest, AScaleBarFarOutStaysWhereADocumentHoldsIt) {
  const fs::path small = dir_ / "small.kartix", large = dir_ / "large.kartix";
  RunResult r = Render("--scale-bar-at 100000,-100000 --size 120 --save-map " + small.string());
  ASSERT_EQ(r.status, 0) << r.out;
  r = Render("--map " + small.string() + " --size 3000 --max-magnification 5 --save-map " + large.string());
  ASSERT_EQ(r.status, 0) << r.out;
  r = Render("--map " + large.string() + " --readouts");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(Bytes(large).find("\"x\": 100000"), std::string::npos);
  EXPECT_NE(Bytes(large).find("\"y\": -100000"), std::string::npos);
}

// A start from a folder deleted meanwhile is told, not aborted on.
TEST_F(KartixRenderTest, AStartFromADeletedFolderIsTold) {
  const fs::path gone = dir_ / "gone";
  fs::create_directory(gone);
  const RunResult r = RunShell("cd " + gone.string() + " && rmdir " + gone.string() + " && " + KARTIX_RENDER +
                               " --data " + KARTIX_DATA + " --readouts");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("作業フォルダがありません"), std::string::npos) << r.out;
}

// The window's 保存 after start-up and three option clicks and a map size,
// and kartix-render with the same options and number of redraws, write the
// same pixels.
TEST_F(KartixRenderTest, SavesTheSamePixelsAsTheProgram) {
  kartix::Session state;
  kartix::ScriptedProgress progress;
  std::string error;
  ASSERT_TRUE(kartix::StartRun(state, 2, KARTIX_DATA, kartix::TextFace::OpenMapFace(error), progress).Started());
  kartix::SetOption(state, kartix::Option::kBorders, true);
  kartix::SetOption(state, kartix::Option::kGraticule, true);
  kartix::SetOption(state, kartix::Option::kScaleBar, true);
  kartix::SetOption(state, kartix::Option::kCentreMark, true);
  kartix::SetMapSize(state, 1, progress);  // 1200, the seventh redraw
  ASSERT_EQ(kartix::WriteMapImage(state, dir_ / "window.png", kartix::ImageFormat::kPng, progress), "");
  const RunResult r =
      Render("--size 1200 --borders --graticule --scale-bar --centre --redraws 7 -o " + (dir_ / "cli.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto window = DecodePngRgb(dir_ / "window.png", w, h), cli = DecodePngRgb(dir_ / "cli.png", w, h);
  ASSERT_EQ(window.size(), 1200u * 1200 * 3);
  EXPECT_TRUE(window == cli);
}

// Prefectures highlighted alone in the window's settings and with
// kartix-render give the same picture.
TEST_F(KartixRenderTest, HighlightsAsTheWindowDoes) {
  kartix::Session state;
  kartix::ScriptedPorts ports;
  std::string error;
  ASSERT_TRUE(kartix::StartRun(state, 2, KARTIX_DATA, kartix::TextFace::OpenMapFace(error), ports.progress).Started());
  state.prefecture_window.checked[0] = state.prefecture_window.checked[42] = true;
  kartix::ChooseBorderItem(state, kartix::kNoBorderItem, ports.dialogs);  // なし
  kartix::SetAreaOnlyBox(state, true);
  kartix::ApplyPrefectureSettings(state);  // OK: the third redraw
  ASSERT_EQ(kartix::WriteMapImage(state, dir_ / "window.png", kartix::ImageFormat::kPng, ports.progress), "");
  const RunResult r = Render("--prefectures 長崎県,0 --prefecture-border none --area-only --redraws 3 -o " +
                             (dir_ / "cli.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto window = DecodePngRgb(dir_ / "window.png", w, h), cli = DecodePngRgb(dir_ / "cli.png", w, h);
  ASSERT_EQ(window.size(), 600u * 600 * 3);
  EXPECT_TRUE(window == cli);
}

// A painting saved from the window, and kartix-render --paint of its file,
// give the same picture.
TEST_F(KartixRenderTest, PaintsAsTheWindowDoes) {
  kartix::Session state;
  kartix::ScriptedPorts ports;
  std::string error;
  ASSERT_TRUE(kartix::StartRun(state, 2, KARTIX_DATA, kartix::TextFace::OpenMapFace(error), ports.progress).Started());
  state.startup_folder = dir_;
  kartix::OpenPainting(state, ports.ports);  // the third redraw
  for (auto [x, y] : {std::pair{300, 300}, {380, 120}, {10, 590}, {120, 500}}) {
    kartix::ChooseSwatch(state, (x + y) % 8);
    kartix::PaintAt(state, ports.ports, {x, y});
  }
  kartix::EndPainting(state);  // the fourth
  ports.dialogs.files = {(dir_ / "map.pnt").string()};
  kartix::SavePaint(state, ports.ports);
  ASSERT_EQ(kartix::WriteMapImage(state, dir_ / "window.png", kartix::ImageFormat::kPng, ports.progress), "");
  const RunResult r =
      Render("--redraws 4 --paint " + (dir_ / "map.pnt").string() + " -o " + (dir_ / "cli.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto window = DecodePngRgb(dir_ / "window.png", w, h), cli = DecodePngRgb(dir_ / "cli.png", w, h);
  EXPECT_TRUE(window == cli);
  // A file the reader refuses: its message, status 1, no picture.
  std::ofstream(dir_ / "bad.pnt") << "1,2\r\n";
  const RunResult bad = Render("--paint " + (dir_ / "bad.pnt").string() + " -o " + (dir_ / "bad.png").string());
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("bad.pnt"), std::string::npos) << bad.out;
  EXPECT_FALSE(fs::exists(dir_ / "bad.png"));
}

// Labels placed in the window and saved, and kartix-render --labels of the
// saved file, give the same picture; a cell that is not an integer stops the
// command with the window's message.
TEST_F(KartixRenderTest, LabelsAsTheWindowDoes) {
  kartix::Session state;
  kartix::ScriptedPorts ports;
  std::string error;
  ASSERT_TRUE(kartix::StartRun(state, 2, KARTIX_DATA, kartix::TextFace::OpenMapFace(error), ports.progress).Started());
  state.startup_folder = dir_;
  kartix::ArmLabelPlacement(state);  // the third redraw
  kartix::PlaceLabel(state, ports.ports, {300, 300});
  kartix::SetLabelCell(state, 0, kartix::kLabelTextColumn, "長野　県庁");
  kartix::ArmLabelPlacement(state);  // the fourth
  kartix::PlaceLabel(state, ports.ports, {380, 120});
  kartix::SetLabelCell(state, 1, 4, "12");
  kartix::SetLabelFactor(state, 4);  // ×1.5, the fifth
  kartix::ShowLabels(state);         // the sixth
  ports.dialogs.files = {(dir_ / "map.lbl").string()};
  kartix::SaveLabels(state, ports.ports);
  ASSERT_EQ(kartix::WriteMapImage(state, dir_ / "window.png", kartix::ImageFormat::kPng, ports.progress), "");
  const RunResult r = Render("--redraws 6 --label-factor 1.5 --labels " + (dir_ / "map.lbl").string() + " -o " +
                             (dir_ / "cli.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto window = DecodePngRgb(dir_ / "window.png", w, h), cli = DecodePngRgb(dir_ / "cli.png", w, h);
  EXPECT_TRUE(window == cli);
  // The first line is long enough to read as two rows; the message names
  // the line of the file, with the escape sequence spelt out.
  Write("bad.lbl", "a,1,2,t,8" + std::string(100, ' ') + "\r\na,1,2,t,big\x1b[2J\r\n");
  const RunResult bad = Render("--labels " + (dir_ / "bad.lbl").string() + " -o " + (dir_ / "bad.png").string());
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("bad.lbl (2 行目): 'big\\x1b[2J' は整数ではありません"), std::string::npos) << bad.out;
  EXPECT_FALSE(fs::exists(dir_ / "bad.png"));
}

// Concentric distance circles from the window and from kartix-render with
// the same centre and options give the same picture.
TEST_F(KartixRenderTest, CirclesAsTheWindowDoes) {
  kartix::Session state;
  kartix::ScriptedPorts ports;
  std::string error;
  ASSERT_TRUE(kartix::StartRun(state, 2, KARTIX_DATA, kartix::TextFace::OpenMapFace(error), ports.progress).Started());
  kartix::OpenCircles(state);
  kartix::SetConcentric(state, true);
  kartix::SetCirclePenWidth(state, 2);
  kartix::SetCircleInterval(state, 2, ports.dialogs);  // 50 km
  const kartix::MapPoint centre = kartix::PixelMapping(state.doc.view, state.doc.size).ToMap(400, 320);
  kartix::PointerPress(state, ports.ports, 400, 320);  // the third redraw
  ASSERT_EQ(kartix::WriteMapImage(state, dir_ / "window.png", kartix::ImageFormat::kPng, ports.progress), "");
  const RunResult r =
      Render("--redraws 3 --concentric --circle-width 2 --circle-interval 50 --circle " + std::to_string(centre.x) +
             "," + std::to_string(centre.y) + " -o " + (dir_ / "cli.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto window = DecodePngRgb(dir_ / "window.png", w, h), cli = DecodePngRgb(dir_ / "cli.png", w, h);
  EXPECT_TRUE(window == cli);
}

// A range selected in the window after start-up and kartix-render --select
// of the same drag give the same map constants.
TEST_F(KartixRenderTest, SelectsARangeAsTheWindowDoes) {
  kartix::Session state;
  kartix::ScriptedPorts ports;
  std::string error;
  ASSERT_TRUE(kartix::StartRun(state, 2, KARTIX_DATA, kartix::TextFace::OpenMapFace(error), ports.progress).Started());
  for (auto [x0, y0, x1, y1] : {std::array{100, 100, 300, 150}, std::array{50, 420, 250, 600}}) {
    kartix::ArmRangeSelection(state);
    kartix::PointerPress(state, ports.ports, x0, y0);
    kartix::PointerMove(state, ports.ports, x1, y1);
    kartix::PointerRelease(state, ports.ports, x1, y1);
  }
  std::string window;
  for (const auto& row : state.constants.Rows()) window += std::string(row.caption) + "\t" + row.text + "\n";
  const RunResult r = Render("--select 100,100,300,150 --select 50,420,250,600 --readouts");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, window);
  EXPECT_NE(r.out.find("中央距離\t"), std::string::npos);
}

// A document written with --save-map draws, with --map, the picture the
// options drew; options given with --map change it; a bad document is told.
TEST_F(KartixRenderTest, DocumentsDrawAsTheyWereSaved) {
  std::ofstream(dir_ / "a.pnt") << "3955000,5319366,0x0000ff00\r\n2850000,4500000,0x0000ffff\r\n";
  const std::string overlays =
      "--borders --size 1200 --prefectures 長崎県,高知県 --circle 3955000,5319366 --concentric "
      "--paint " +
      (dir_ / "a.pnt").string();
  RunResult r = Render(overlays + " --redraws 3 --save-map " + (dir_ / "a.kartix").string() + " -o " +
                       (dir_ / "options.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  r = Render("--map " + (dir_ / "a.kartix").string() + " -o " + (dir_ / "document.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto options = DecodePngRgb(dir_ / "options.png", w, h), document = DecodePngRgb(dir_ / "document.png", w, h);
  ASSERT_EQ(options.size(), 1200u * 1200 * 3);
  EXPECT_TRUE(options == document);
  // Changed by the options given with it, as if they had been given first.
  r = Render("--map " + (dir_ / "a.kartix").string() + " --graticule --water 0xFF0000 -o " +
             (dir_ / "changed.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  r = Render(overlays + " --graticule --water 0xFF0000 --redraws 3 -o " + (dir_ / "given.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(DecodePngRgb(dir_ / "changed.png", w, h) == DecodePngRgb(dir_ / "given.png", w, h));
  // Only the document, no picture.
  r = Render("--prefectures 0 --save-map " + (dir_ / "b.kartix").string());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(Bytes(dir_ / "b.kartix").find("\"北海道\""), std::string::npos);
  // Refused documents: status 1 with the file named, nothing written.
  std::ofstream(dir_ / "bad.kartix") << "{\"format\": \"kartix-map\", \"version\": 1, \"size\": {\"side\": 7}}";
  for (const std::string& map : {std::string("none.kartix"), std::string("bad.kartix")}) {
    r = Render("--map " + (dir_ / map).string() + " -o " + (dir_ / "x.png").string());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("地図ファイル " + (dir_ / map).string() + " を開けません"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
  }
}

// A data map from a table: every bad line told with its line, nothing
// drawn; a good table draws, its document keeps the values and draws alike
// without the table.
TEST_F(KartixRenderTest, DataMapsFromATableOrNotAtAll) {
  Write("bad.csv", "都道府県,人口\n東京,12\n大阪府,abc\n東京都,5\nどこか,3\n");
  RunResult r = Render("--choropleth " + (dir_ / "bad.csv").string() + " -o " + (dir_ / "bad.png").string());
  EXPECT_EQ(r.status, 1) << r.out;
  for (const char* line :
       {"3 行目: 'abc' は数値ではありません", "4 行目: '東京都' は 2 行目と同じ地域です", "5 行目: 'どこか'"})
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "bad.png"));
  // CP932 as Excel writes it, the value chosen by its header.
  Write("good.csv", "\x8c\xa7,x,\x90\x94\n13,1,100\n27,2,80\n1,3,20\n47,4,-\n");  // 県,x,数
  r = Render("--choropleth " + (dir_ / "good.csv").string() +
             " --value 数 --classes 2 --palette Reds --legend-counts "
             "--redraws 3 --save-map " +
             (dir_ / "d.kartix").string() + " -o " + (dir_ / "good.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(Bytes(dir_ / "d.kartix").find("\"value_column\": \"数\""), std::string::npos);
  fs::remove(dir_ / "good.csv");
  r = Render("--map " + (dir_ / "d.kartix").string() + " -o " + (dir_ / "again.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  EXPECT_TRUE(DecodePngRgb(dir_ / "good.png", w, h) == DecodePngRgb(dir_ / "again.png", w, h));
  r = Render("--choropleth " + (dir_ / "none.csv").string() + " -o " + (dir_ / "x.png").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("none.csv"), std::string::npos) << r.out;
}

TEST_F(KartixRenderTest, MunicipalitiesByNameKeptInTheDocument) {
  RunResult r = Render("--municipalities 府中市 -o " + (dir_ / "x.png").string());
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("東京都府中市, 広島県府中市"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "x.png"));
  r = Render("--list-municipalities 神奈川県");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "14101\t神奈川県\t横浜市鶴見区");
  r = Render("--list-municipalities ナントカ県");
  EXPECT_EQ(r.status, 2) << r.out;
  // A document keeps the layer and the choice, and draws without the names.
  r = Render(
      "--municipal-borders --municipal-border-style dotted --ward-borders faint --merge-wards "
      "--municipalities 横浜市,東京都府中市 --range 3850000,5250000,250000 --save-map " +
      (dir_ / "m.kartix").string() + " -o " + (dir_ / "m.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string document = Bytes(dir_ / "m.kartix");
  EXPECT_NE(document.find("\"14118\""), std::string::npos) << document;
  EXPECT_NE(document.find("\"wards\": \"faint\""), std::string::npos) << document;
  r = Render("--map " + (dir_ / "m.kartix").string() + " -o " + (dir_ / "again.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto first = DecodePngRgb(dir_ / "m.png", w, h);
  EXPECT_TRUE(first == DecodePngRgb(dir_ / "again.png", w, h));
  // Without the municipal files the command says so and writes nothing.
  fs::create_directory(dir_ / "data");
  for (const char* f : {"islands.bin", "prefec.bin", "sislands.bin", "hoppou.bin", "border.bin", "lake.bin",
                        "others.bin", "others.txt"})
    fs::copy_file(fs::path(KARTIX_DATA) / f, dir_ / "data" / f);
  r = Render("--data " + (dir_ / "data").string() + " --municipalities 13206 -o " + (dir_ / "y.png").string());
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("municip.bin"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "y.png"));
}

TEST_F(KartixRenderTest, DataMapsOfMunicipalities) {
  // A name two prefectures have is told with its line and candidates.
  Write("bad.csv", "市区町村,人口\n府中市,260000\n東京都調布市,240000\n");
  RunResult r = Render("--choropleth " + (dir_ / "bad.csv").string() + " -o " + (dir_ / "bad.png").string());
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("2 行目: '府中市' は 東京都府中市・広島県府中市 のどれか決まりません"), std::string::npos)
      << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "bad.png"));
  // Codes, names with their prefecture, a city whole where wards are merged.
  Write("good.csv", "地域,値\n13206,1\n東京都調布市,2\n横浜市,3\n131016,4\n");
  r = Render("--choropleth " + (dir_ / "good.csv").string() +
             " --merge-wards --range 3850000,5250000,250000 --save-map " + (dir_ / "m.kartix").string() + " -o " +
             (dir_ / "good.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string document = Bytes(dir_ / "m.kartix");
  EXPECT_NE(document.find("\"level\": \"municipality\""), std::string::npos);
  EXPECT_NE(document.find("\"municipality\": \"14100\""), std::string::npos);
  fs::remove(dir_ / "good.csv");
  r = Render("--map " + (dir_ / "m.kartix").string() + " -o " + (dir_ / "again.png").string());
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  const auto first = DecodePngRgb(dir_ / "good.png", w, h);
  EXPECT_TRUE(first == DecodePngRgb(dir_ / "again.png", w, h));
}

TEST_F(KartixRenderTest, RunningOutOfMemoryIsReportedAndWritesNothing) {
#ifdef KARTIX_SANITIZED
  GTEST_SKIP() << "under the sanitizers the address space cannot be limited";
#endif
  const fs::path out = dir_ / "big.png";
  const RunResult r = RunShell("ulimit -v 40000; " + std::string(KARTIX_RENDER) + " --data " + KARTIX_DATA +
                               " --max-magnification 5 --size 3000 -o " + out.string());
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("メモリが足りません"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(KartixRenderTest, BrokenDataIsReportedNotCrashedOn) {
  for (const char* name : {"islands.bin", "prefec.bin", "sislands.bin", "hoppou.bin", "border.bin", "lake.bin",
                           "others.bin", "others.txt"})
    fs::copy_file(fs::path(KARTIX_DATA) / name, dir_ / name);
  // A count far beyond the file in the middle of the borders file.
  {
    std::fstream f(dir_ / "border.bin", std::ios::in | std::ios::out | std::ios::binary);
    const char huge[4] = {'\xff', '\xff', '\xff', '\x7f'};
    f.write(huge, 4);
  }
  const RunResult r = Render("--data " + dir_.string() + " -o " + (dir_ / "map.png").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("border.bin"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "map.png"));
  // The islands cut inside their last record: the file and the record are named.
  fs::copy_file(fs::path(KARTIX_DATA) / "border.bin", dir_ / "border.bin", fs::copy_options::overwrite_existing);
  fs::resize_file(dir_ / "islands.bin", fs::file_size(dir_ / "islands.bin") - 5);
  const RunResult cut = Render("--data " + dir_.string() + " -o " + (dir_ / "map.png").string());
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.out.find("islands.bin が壊れています：記録 43 は途中で切れています"), std::string::npos) << cut.out;
  EXPECT_FALSE(fs::exists(dir_ / "map.png"));
}

}  // namespace
