// .kartix files: a document saved and opened again draws the same pixels,
// and a file that is not a whole, valid document changes nothing.
#include "document/document_file.h"

#include <gtest/gtest.h>

#include <chrono>

#include "document/draw_document.h"
#include "engine/test_face.h"
#include "render/picture_session.h"
#include "scratch_folder.h"

namespace kartix {
namespace {

// The coordinates and size are kept as text, so a record can also hold values that do not parse,
// such as "1x".
LabelRecord Label(std::int32_t x, std::int32_t y, const char* text, const char* size = "8") {
  return {"○", std::to_string(x), std::to_string(y), text, size};
}

struct DocumentCase {
  const char* name;
  PictureRequest request;
  ScaleBarPlace scale_bar;
};

// Each case covers a different part of the document: the defaults, every display option,
// highlights with paint, labels with circles, a prefecture data map, municipal borders and
// selection, and a municipal data map.
std::vector<DocumentCase> Cases() {
  std::vector<DocumentCase> cases;
  cases.push_back({"standard", {}, {}});
  {
    PictureRequest r;
    r.redraws = 3;  // the latitude factor's other value
    DisplayOptions& o = r.options;
    o.borders = o.dotted = o.graticule = o.one_degree = o.scale_bar = true;
    o.lakes = false;
    // Colours are stored with red in the low byte. As TheFileIsReadableJsonWithEveryField shows,
    // 0x00C0E474 is written as "#74E4C0".
    o.water = 0x00FF0000;
    o.land = 0x0000FFFF;
    o.coast = 0x000000FF;
    o.border = 0x00008000;
    cases.push_back({"every_option", r, {100, 300}});
  }
  {
    PictureRequest r;
    r.side = 1200;
    r.range = {3945000, 5320000, 50000};
    r.overlays.highlights = {{12, 13}, 0x008080FF, 0x00FF0000, false};
    r.overlays.paint = {{3955000, 5319366, 0x0000FF00}, {3900000, 5300000, 0x00FF6F6F}};
    cases.push_back({"kanto_highlight_paint", r, {}});
  }
  {
    PictureRequest r;
    r.side = 300;
    r.overlays.highlights = {{25, 26, 27}, 0x0000FFFF, 0x00000000, true};
    cases.push_back({"area_only_half", r, {}});
  }
  {
    PictureRequest r;
    LabelOverlay& l = r.overlays.labels;
    l.shown = true;
    l.rows = {Label(3969000, 5353500, "東京"), Label(3550000, 5204000, "大阪", "12"), Label(3300000, 4950000, "①高知")};
    l.rows[1].mark.clear();
    l.rows.push_back({"○", "1x", "2", "bad", "8"});  // kept as typed, and not drawn
    l.factor = 1.2f;
    l.fixed = l.white_back = true;
    l.colour = 0x00004080;
    CircleOverlay& c = r.overlays.circles;
    c.active = true;
    c.sets = {{.centre_x = 3955000, .centre_y = 5319366, .interval_km = 200, .concentric = true},
              {.centre_x = 3000000,
               .centre_y = 5000000,
               .interval_km = 100,
               .pen_width = 3,
               .colour = 0x00FF0000,
               .show_distance = false,
               .show_centre = false}};
    cases.push_back({"labels_and_circles", r, {}});
  }
  {
    PictureRequest r;
    DataMapOverlay& m = r.overlays.data_map;
    m.shown = true;
    m.value_column = "人口";
    // A no-data entry (nullopt) and a negative value are kept, so both must survive saving.
    m.values = {{"東京", 12, 14047594}, {"13", 26, 2578087.5}, {"北海道", 0, std::nullopt}, {"沖縄", 46, -3}};
    m.method = ClassMethod::kManual;
    m.classes = 3;
    // Two manual breaks are given for three classes.
    m.manual_breaks = {0, 3000000};
    m.palette = "YlOrRd";
    m.reversed = m.hatch_no_data = m.counts = true;
    m.no_data = 0x00C0C0C0;
    m.legend = LegendPlace::kUpperLeft;
    m.unit = "人";
    r.overlays.highlights.selection = {12};
    cases.push_back({"data_map", r, {}});
  }
  {
    PictureRequest r;
    r.range = {3850000, 5250000, 250000};
    MunicipalOverlay& m = r.overlays.municipal;
    m.borders = m.dotted = m.merge_wards = true;
    m.border = 0x00306090;
    m.wards = WardBorders::kFaint;
    m.selection = {12000, 13206, 14101, 14102};  // 千葉県所属未定地, 府中市, two wards of 横浜市
    m.area_only = true;
    cases.push_back({"municipal", r, {}});
  }
  {
    PictureRequest r;
    r.range = {3880000, 5300000, 120000};
    DataMapOverlay& m = r.overlays.data_map;
    m.shown = m.municipal = true;
    // Each municipal value carries a five-digit municipality code after its value. Merging wards
    // lets 横浜市 stand as a whole city.
    m.values = {{"府中", 12, 25.5, 13206}, {"横浜市", 13, 3.0, 14100}, {"千代田区", 12, std::nullopt, 13101}};
    r.overlays.municipal.merge_wards = true;
    cases.push_back({"municipal_data_map", r, {}});
  }
  return cases;
}

// The picture the document draws after opening: one redraw, as the window
// shows an opened document.
std::vector<Pixel> Opened(const MapDocument& original, const std::string& text, int max_magnification) {
  // Both error and warning must be empty, since a document this program wrote should read back
  // without any notice.
  DocumentContents contents;
  const DocumentParse parse = ParseDocumentJson(text, contents);
  EXPECT_EQ(parse.error, "");
  EXPECT_EQ(parse.warning, "");
  MapDocument opened;
  opened.size.max_magnification = max_magnification;
  // ClearDocument runs after max_magnification is set, and only then are the parsed contents
  // applied. The store is copied from the original rather than taken from the parsed text.
  ClearDocument(opened);
  opened.store = original.store;
  ApplyContents(opened, contents);
  // The canvas is a square sized for the largest magnification and filled with the water colour.
  // Only the document's width by height is copied out, row by row, so the pixels compare directly
  // with the session's view.
  const int raster = kBaseSide * max_magnification;
  MapCanvas canvas(raster, raster, TestFace(), opened.options.water);
  RenderMemory memory;
  DrawDocument(opened, canvas, memory);
  const ImageView v = ViewOf(canvas.Pixels(), opened.size.width, opened.size.height);
  std::vector<Pixel> pixels;
  for (int y = 0; y < v.height; ++y) pixels.insert(pixels.end(), v.Row(y), v.Row(y) + v.width);
  return pixels;
}

TEST(DocumentFiles, ASavedDocumentDrawsTheSamePixelsWhenOpened) {
  for (const DocumentCase& c : Cases()) {
    // The picture as the window last drew it, and the factor it was refined from.
    PictureRequest before = c.request;
    // The session one redraw earlier gives the latitude factor the shown picture was refined from.
    // The document is saved with that factor, so a single redraw after opening repeats the last
    // refinement.
    before.redraws -= 1;
    const PictureSession previous(before);
    const float drawn_from = previous.Document().view.latitude_factor;
    PictureSession picture(c.request);
    ASSERT_TRUE(picture.Ok()) << c.name;
    MapDocument document = picture.Document();
    const std::string text = DocumentJson(document, drawn_from);
    const ImageView v = picture.View();
    std::vector<Pixel> shown;
    for (int y = 0; y < v.height; ++y) shown.insert(shown.end(), v.Row(y), v.Row(y) + v.width);
    EXPECT_TRUE(Opened(document, text, c.request.max_magnification) == shown) << c.name;
    // Written again, the text is the same: every field survives.
    DocumentContents contents;
    ASSERT_EQ(ParseDocumentJson(text, contents).error, "") << c.name;
    // A round trip must keep every field: applying the parsed contents to a copy and writing it
    // again must give the same text byte for byte.
    MapDocument again = document;
    ApplyContents(again, contents);
    EXPECT_EQ(DocumentJson(again, drawn_from), text) << c.name;
  }
}

TEST(DocumentFiles, TheFileIsReadableJsonWithEveryField) {
  MapDocument d;
  ClearDocument(d);
  d.overlays.paint = {{1, 2, 0x00C0E474}};
  const std::string text = DocumentJson(d, d.view.latitude_factor);
  // Each fragment is checked as written, including the number format ("factor": 1.0) and the hex
  // colour of the paint record.
  for (const char* field : {"\"format\": \"kartix-map\"", "\"version\": 1", "\"west\": 2800000", "\"side\": 600",
                            "\"reduction\": 1", "\"lakes\": true", "\"water\": \"#00FFFF\"", "\"border\": \"#808080\"",
                            "\"x\": 240", "\"prefectures\": []", "\"colour\": \"#74E4C0\"", "\"factor\": 1.0",
                            "\"rows\": []", "\"sets\": []", "\"shown\": true", "\"paper\": \"A4\"", "\"dpi\": 300"})
    EXPECT_NE(text.find(field), std::string::npos) << field;
}

TEST(DocumentFiles, ThePrintPageReadsBack) {
  MapDocument d;
  ClearDocument(d);
  d.page = {.paper = PaperSize::kB4, .landscape = true, .margin_mm = 22, .title = "関東の市区町村", .dpi = 150};
  DocumentContents contents;
  // The page is written, parsed and applied to a fresh cleared document, then compared field by
  // field.
  ASSERT_EQ(ParseDocumentJson(DocumentJson(d, d.view.latitude_factor), contents).error, "");
  MapDocument again;
  ClearDocument(again);
  ApplyContents(again, contents);
  EXPECT_EQ(again.page, d.page);
}

// A range far to the north (kartix-render takes any), whose latitude
// factor is over 4, reads back as it was written.
TEST(DocumentFiles, ARangeNearThePoleReadsBack) {
  MapDocument d;
  ClearDocument(d);
  SetRange(d.view, {2800000, 11000000, 2100000});
  InitialLatitudeFactor(d.view);
  RefineLatitudeFactor(d.view);
  ASSERT_GT(d.view.latitude_factor, 2.0f);
  DocumentContents contents;
  ASSERT_EQ(ParseDocumentJson(DocumentJson(d, d.view.latitude_factor), contents).error, "");
  // The factor must compare exactly equal after going through text, so the written number has to
  // reproduce the float exactly.
  EXPECT_EQ(contents.view.latitude_factor, d.view.latitude_factor);
}

// The fixture supplies Write, which puts a file in a scratch folder, and dir_, that folder.
class BadDocumentTest : public ScratchFolderTest {};

// Each bad file: refused with the file, the line and column and what was
// expected; nothing read.
TEST_F(BadDocumentTest, EachIsRefusedWithWhereAndWhat) {
  const auto document = [](const std::string& body) {
    return "{\n  \"format\": \"kartix-map\",\n  \"version\": 1,\n" + body + "\n}\n";
  };
  // The range limits are worked sums. West may be at most 2147483647 − 4000000 = 2143483647, so
  // the east edge fits in int32. South with a width of 500000 may be at most 2147483647 − 500000 =
  // 2146983647.
  const struct {
    std::string text, message;
  } cases[] = {
      {"{\n  \"format\": \"kartix-map\",\n  \"version\": 1,\n}",
       "4 行 1 列: JSON として読めません（JSON の書き方になっていません）"},
      {"", "1 行 1 列: JSON として読めません（途中で終わっています）"},
      {"{\"format\": \"kartix-map\", \"version\": 1, \"scale_bar\": {\"x\": 531e366}}",
       "JSON として読めません（大きすぎる数があります）"},
      {"{\"format\": \"kartix-map\", \"version\": 1, \"labels\": {\"rows\": [{\"text\": \"\xe3",
       "JSON として読めません（"},
      {"[1, 2]", "Kartix の地図ファイルではありません"},
      {document("  \"range\": {\"width\": 50000, \"west\": 2800000, \"width\": 60000}"),
       "4 行 55 列: JSON として読めません（\"width\" が 1 つの { } に 2 度あります）"},
      {"{\"format\": \"kartix-map\", \"format\": \"other\"}", "\"format\" が 1 つの { } に 2 度あります"},
      {document("  \"labels\": {\"rows\": [{}, {\"text\": \"a\", \"text\": \"b\"}]}"), "4 行 49 列: JSON として"},
      {std::string("\xFF\xFE{\0}\0", 6), "UTF-16 で書かれています．UTF-8 で保存してください"},
      {"{\"format\": \"kartix-map\"}", "1 行 1 列: \"version\" は 1 以上の整数にしてください"},
      {"{\"format\": \"kartix-map\", \"version\": 2}", "新しい版の Kartix で保存されています（version 2）"},
      {document("  \"size\": {\"side\": 700, \"reduction\": 1}"),
       "4 行 20 列: \"size.side\" の 700 は縮小 1/1 の地図サイズではありません"},
      {document("  \"size\": {\"side\": 600, \"reduction\": 3}"), "\"size.reduction\" は 1，2 か 5 にしてください"},
      {document("  \"colours\": {\"water\": \"#12345G\"}"), "4 行 24 列: \"colours.water\" は \"#RRGGBB\" の形の色"},
      {document("  \"colours\": {\"land\": \"white\"}"), "\"colours.land\" は \"#RRGGBB\""},
      {document("  \"range\": {\"west\": \"2800000\"}"), "\"range.west\" は整数にしてください"},
      {document("  \"range\": {\"west\": 2147483648}"), "\"range.west\" は -2147483648 から 2147483647 までの整数"},
      {document("  \"range\": {\"west\": 2147483647, \"south\": 0, \"width\": 4000000}"),
       "\"range.west\" は 2143483647 までの整数（width を足した東の端が 2147483647 まで）にしてください"},
      {document("  \"range\": {\"south\": 2147000000, \"width\": 500000}"), "\"range.south\" は 2146983647 までの整数"},
      {document("  \"range\": {\"width\": 0}"), "\"range.width\" は 1 から 4000000 までの整数"},
      {document("  \"range\": {\"latitude_factor\": 0}"), "\"range.latitude_factor\" は 0.5 以上の数"},
      {document("  \"range\": {\"latitude_factor\": 1e-38}"), "\"range.latitude_factor\" は 0.5 以上の数"},
      {document("  \"scale_bar\": {\"x\": -2147483648}"), "\"scale_bar.x\" は -100000 から 100000 までの整数"},
      {document("  \"scale_bar\": {\"y\": 100001}"), "\"scale_bar.y\" は -100000 から 100000 までの整数"},
      {document("  \"paint\": [{\"x\": 1, \"y\": 2, \"colour\": 255}]"), "\"paint[0].colour\" は \"#RRGGBB\""},
      {document("  \"highlights\": {\"prefectures\": [\"大和国\"]}"), "\"highlights.prefectures[0]\" は都道府県名"},
      {document("  \"municipal\": {\"municipalities\": [\"13206\", 14101]}"),
       "\"municipal.municipalities[1]\" は \" \" で囲んだ文字列"},
      {document("  \"municipal\": {\"municipalities\": [\"1320\"]}"), "5 桁の市区町村コード"},
      {document("  \"page\": {\"paper\": \"A5\"}"), "\"page.paper\" は \"A4\"，\"A3\"，\"B4\" か \"B5\""},
      {document("  \"page\": {\"dpi\": 20}"), "\"page.dpi\" は 72 から 600 までの整数"},
      {document("  \"page\": {\"title\": \"" + std::string(201, 'x') + "\"}"),
       "\"page.title\" は 200 文字までの文字列"},
      {document("  \"municipal\": {\"wards\": \"pale\"}"), "\"municipal.wards\" は \"shown\"，\"faint\" か \"hidden\""},
      {document("  \"municipal\": {\"style\": \"dashed\"}"), "\"municipal.style\" は \"solid\" か \"dotted\""},
      {document("  \"labels\": {\"factor\": 1.1}"), "\"labels.factor\" は 0.8，0.9，1.0，1.2，1.5 か 2.0"},
      {document("  \"labels\": {\"rows\": [{\"text\": 5}]}"), "\"labels.rows[0].text\" は \" \" で囲んだ文字列"},
      {document("  \"circles\": {\"sets\": [{\"pen_width\": 6}]}"),
       "\"circles.sets[0].pen_width\" は 1 から 5 までの整数"},
      {document("  \"circles\": {\"sets\": [{\"interval_km\": 0}]}"), "\"circles.sets[0].interval_km\" は 1 から"},
      {document("  \"options\": {\"lakes\": 1}"), "\"options.lakes\" は true か false"},
      {document("  \"options\": []"), "\"options\" は { } で囲んだ項目の組"},
      {"{\"format\": \"kartix-map\", \"version\": 1, \"labels\": {\"rows\": [{\"text\": \"\xff\"}]}}",
       "JSON として読めません（UTF-8 でない文字があります）"},
      {document("  \"data_map\": {\"method\": \"natural\"}"),
       "\"data_map.method\" は \"quantile\"，\"equal\"，\"jenks\" か \"manual\""},
      {document("  \"data_map\": {\"classes\": 10}"), "\"data_map.classes\" は 2 から 9 までの整数"},
      {document("  \"data_map\": {\"palette\": \"Rainbow\"}"), "\"data_map.palette\" は配色の名前"},
      {document("  \"data_map\": {\"legend\": \"middle\"}"), "\"data_map.legend\" は \"auto\""},
      {document("  \"data_map\": {\"breaks\": [1, \"2\"]}"), "\"data_map.breaks[1]\" は数にしてください"},
      {document("  \"data_map\": {\"values\": [{\"prefecture\": \"東京都\", \"value\": \"1\"}]}"),
       "\"data_map.values[0].value\" は数"},
      {document("  \"data_map\": {\"values\": [{\"prefecture\": \"江戸\"}]}"),
       "\"data_map.values[0].prefecture\" は都道府県名"},
      {document("  \"data_map\": {\"values\": [{\"prefecture\": \"東京都\"}, {\"prefecture\": \"東京都\"}]}"),
       "東京都 の値が 2 度あります"},
  };
  for (const auto& c : cases) {
    const auto path = Write("bad.kartix", c.text);
    DocumentContents contents;
    // The paint list is set beforehand as a marker. A refused file must leave it exactly as it
    // was.
    contents.overlays.paint = {{7, 7, 7}};
    const DocumentParse parse = ReadDocumentFile(path, contents);
    // rfind with position 0 checks that the error begins with the file's path.
    EXPECT_EQ(parse.error.rfind("地図ファイル " + path.string() + " を開けません（", 0), 0u) << c.text;
    EXPECT_NE(parse.error.find(c.message), std::string::npos) << parse.error;
    EXPECT_EQ(contents.overlays.paint, (PaintRecords{{7, 7, 7}})) << c.text;  // nothing read
  }
  // Past the limits.
  std::string paint = "  \"paint\": [";
  // The loop runs while i <= kMaxPaintRecords, so it writes one record past the limit. The message
  // "1299 個まで（1300 個あります）" is the result.
  for (std::size_t i = 0; i <= kMaxPaintRecords; ++i) paint += std::string(i ? "," : "") + "{\"x\": 1, \"y\": 1}";
  DocumentContents contents;
  EXPECT_NE(ParseDocumentJson(document(paint + "]"), contents)
                .error.find("\"paint\" のペイントは 1299 個までです（1300 個あります）"),
            std::string::npos);
  std::string sets = "  \"circles\": {\"sets\": [";
  // Likewise, this builds one empty circle set past kMaxCircleSets.
  for (std::size_t i = 0; i <= kMaxCircleSets; ++i) sets += std::string(i ? "," : "") + "{}";
  EXPECT_NE(ParseDocumentJson(document(sets + "]}"), contents).error.find("距離円は 120 個まで"), std::string::npos);
  // A missing file is refused with its own reason rather than a JSON error.
  const DocumentParse missing = ReadDocumentFile(dir_ / "none.kartix", contents);
  EXPECT_NE(missing.error.find("ファイルがありません"), std::string::npos);
}

TEST(DocumentFiles, FieldsNotKnownAreReadPastWithOneWarning) {
  DocumentContents contents;
  // The unknown fields, one at the top and one inside a paint record, are listed in one warning by
  // their paths. The rest of the file still applies, and the missing colour key stays as read.
  const DocumentParse parse = ParseDocumentJson(
      "{\"format\": \"kartix-map\", \"version\": 1, \"theme\": 1, \"paint\": [{\"x\": 1, \"y\": 2, \"colour\": "
      "\"#FF0000\", \"note\": \"\"}], \"size\": {\"side\": 3000, \"reduction\": 1}}",
      contents);
  EXPECT_EQ(parse.error, "");
  EXPECT_EQ(parse.warning, "この版の Kartix が知らない項目を読み飛ばしました: theme paint[0].note");
  EXPECT_EQ(contents.overlays.paint, (PaintRecords{{1, 2, 0x000000FF}}));
  // A side of 3000 at reduction 1 gives a size factor of 5, five times the default side of 600.
  EXPECT_EQ(contents.size_factor, 5);
  // Opened where the run's raster is smaller, the picture takes the largest
  // size it has, and the scale bar moves with it.
  MapDocument d;
  // The magnification must be set before ClearDocument, so that the document is cleared at the
  // smaller raster.
  d.size.max_magnification = 4;
  ClearDocument(d);
  contents.scale_bar = {1200, 2850};
  const Applied applied = ApplyContents(d, contents);
  EXPECT_TRUE(applied.size_fitted);
  EXPECT_EQ(applied.side, 2400);
  // The side is fitted to 2400, 600 × 4. The scale bar scales by 2400/3000 = 0.8, so 1200 becomes
  // 960 and 2850 becomes 2280.
  EXPECT_EQ(d.scale_bar, (ScaleBarPlace{960, 2280}));
}

// Files no Kartix wrote: names by the thousand and names of megabytes are
// dealt with at once, and a message tells only the beginning of a name.
TEST(DocumentFiles, HugeObjectsAndNamesAreDealtWithAtOnce) {
  // Builds an object "later" with n members, k0 to k(n−1). A thousand members pass. With 200000,
  // the error points at column 9949, where the value of the 1001st member, k1000, begins.
  const auto members = [](int n) {
    std::string text = "{\"format\": \"kartix-map\", \"version\": 1, \"later\": {";
    for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 1";
    return text + "}}";
  };
  DocumentContents contents;
  EXPECT_EQ(ParseDocumentJson(members(1000), contents).error, "");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ParseDocumentJson(members(200000), contents).error,
            "1 行 9949 列: JSON として読めません（1 つの { } に項目が 1000 を超えてあります）");
  // 200,000 empty objects in a list: read in one pass, refused by its length
  // (a walk through the list at each object's end would take minutes).
  std::string objects = "{\"format\": \"kartix-map\", \"version\": 1, \"paint\": [{}";
  // A single list of 200000 empty objects is refused by the paint count limit.
  for (int i = 1; i < 200000; ++i) objects += ",{}";
  EXPECT_NE(ParseDocumentJson(objects + "]}", contents).error.find("1299 個まで"), std::string::npos);
  // Objects of many names, each within the bound, together too many.
  std::string wide = "{\"format\": \"kartix-map\", \"version\": 1, \"later\": [";
  // There are 200 objects of 1000 members each. Each is within the per-object bound, but the total
  // over the file is refused.
  for (int o = 0; o < 200; ++o) {
    wide += o ? ",{" : "{";
    for (int i = 0; i < 1000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 1";
    wide += "}";
  }
  EXPECT_NE(ParseDocumentJson(wide + "]}", contents).error.find("{ } の項目が多すぎます"), std::string::npos);
  // Seconds even in a sanitizer's build; the faults this guards against took
  // minutes or never ended.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

  // The name holds an escaped line feed and over a megabyte of x. The warning keeps the escape as
  // written, then only 34 x and an ellipsis.
  const std::string name = "新しい項目\\n" + std::string(1 << 20, 'x');  // a line feed, escaped
  const DocumentParse parse =
      ParseDocumentJson("{\"format\": \"kartix-map\", \"version\": 1, \"" + name + "\": 1}", contents);
  EXPECT_EQ(parse.warning,
            "この版の Kartix が知らない項目を読み飛ばしました: 新しい項目\\n" + std::string(34, 'x') + "…");
}

}  // namespace
}  // namespace kartix
