#include "overlays/data_map.h"

#include <algorithm>
#include <cmath>

#include "datamap/breaks_text.h"
#include "datamap/number_format.h"
#include "datamap/table_reader.h"
#include "datamap/value_table.h"
#include "document/draw_document.h"
#include "document/table_keys.h"
#include "engine/prefectures.h"
#include "overlays/data_map_texts.h"
#include "render/data_map_layer.h"
#include "session/redraw.h"
#include "text/full_width.h"

namespace kartix {

namespace {

constexpr const char* kCaption = "統計地図";
constexpr const char* kStatusBadBreaks =
    "区切りは 1000,2500 のように，数をコンマで区切って 8 個まで書いてください．地図は前のままです";

DataMapOverlay& Map(Session& s) { return s.doc.overlays.data_map; }

// A change of the data map's settings, then the map drawn with it.
template <typename Change>
void Redrawn(Session& s, Change change) {
  change(Map(s));
  RedrawMap(s);
}

// The table as the status line names it, before a particle: a file's name
// is spaced from it as Latin letters are.
std::string TableName(const std::string& source) {
  return source == kPastedSource ? std::string("貼り付けた表") : source + " ";
}

std::string NotRead(const std::string& source) { return TableName(source) + "を読み込めません（地図は前のままです）"; }

std::string HowWritten(const ValueTable& t) {
  return std::string(t.encoding == TextEncoding::kShiftJis ? "Shift-JIS" : "UTF-8") + "，" +
         (t.separator == '\t' ? "タブ区切り" : "コンマ区切り");
}

// The kept table read with the chosen columns: onto the map when it has no
// fault, else every fault listed and the map left as it was.
void ReadKeptTable(Session& s) {
  DataMapWindowState& w = s.data_map_window;
  w.faults.clear();
  w.breaks_fault.clear();  // what this reading says is the news now
  // Keys may name municipalities (a table of prefectures reads without
  // their map).
  const TableKeys keys(s.doc);
  const ValueTableResult read =
      ReadValueTable(w.text, keys.Options(ColumnChoice::At(w.key_column), ColumnChoice::At(w.value_column)));
  std::string refused = read.failure;
  if (refused.empty() && read.table) refused = SetDataMapTable(Map(s), *read.table, w.source, keys.Names());
  if (!refused.empty()) {
    w.faults = {refused};
    w.status = NotRead(w.source);
    return;
  }
  if (!read.row_faults.empty()) {
    w.faults = read.row_faults;
    w.status = TableName(w.source) + "に " + std::to_string(read.row_faults.size()) +
               " か所の誤りがあります（直すまで地図は前のままです）";
    return;
  }
  Map(s).shown = true;
  w.status = TableName(w.source) + "を読み込みました（" + std::to_string(read.table->rows.size()) + " 行，" +
             HowWritten(*read.table) + "）";
  if (Map(s).municipal)
    w.status += "．市区町村の表です";
  else if (const int missing = kPrefectureCount - PrefecturesWithValues(Map(s)); missing > 0)
    w.status += "．値のない都道府県が " + std::to_string(missing) + " あります";
  RedrawMap(s);
}

// Manual classes start from the breaks the map shows, rounded as its legend
// writes them, for the user to edit; breaks typed before are kept while
// they fit the number of classes.
void StartManualBreaks(Session& s) {
  DataMapOverlay& map = Map(s);
  if (static_cast<int>(map.manual_breaks.size()) == map.classes - 1) return;
  DataMapStyle style;
  if (!StyleDataMap(map, style, MunicipalMapOf(s.doc)).empty() || style.classes.breaks.empty()) return;
  const double scale = std::pow(10.0, DistinctDecimals(style.classes.breaks));
  map.manual_breaks.clear();
  for (const double b : style.classes.breaks) map.manual_breaks.push_back(std::round(b * scale) / scale);
  map.classes = static_cast<int>(map.manual_breaks.size()) + 1;
}

}  // namespace

void OpenDataMapTable(Session& s, const Ports& ports) {
  DataMapWindowState& w = s.data_map_window;
  const std::filesystem::path folder = w.folder.empty() ? s.startup_folder : w.folder;
  const auto chosen = ports.dialogs.ChooseOpenFile(kTableFilter, folder.string());
  if (!chosen || chosen->empty()) return;
  const std::filesystem::path path = *chosen;
  w.folder = path.parent_path();
  std::string bytes;
  if (const std::string error = ReadTextFile(path, kLargestTableFile, bytes); !error.empty()) {
    w.faults = {"表 " + path.string() + " を読み込めません（" + error + "）"};
    w.status = NotRead(path.filename().string());
    return;
  }
  ReadDataMapText(s, std::move(bytes), path.filename().string());
}

void PasteDataMapTable(Session& s, Clipboard& clipboard) {
  std::string text = clipboard.Text();
  if (TrimBlanks(text).empty()) {
    s.data_map_window.status =
        "クリップボードに表がありません（表計算ソフトで見出しごとセルを選んでコピーしてください）";
    return;
  }
  if (text.size() > kLargestTableFile) {
    s.data_map_window.status =
        "クリップボードの表が大きすぎます（" + std::to_string(kLargestTableFile >> 20) + " MB まで）";
    return;
  }
  ReadDataMapText(s, std::move(text), kPastedSource);
}

void ReadDataMapText(Session& s, std::string text, const std::string& source) {
  DataMapWindowState& w = s.data_map_window;
  w.text = std::move(text);
  w.source = source;
  w.key_column = kDefaultKeyColumn.position;
  w.value_column = kDefaultValueColumn.position;
  TableText table;
  w.header.clear();
  if (ReadTableText(w.text, table).empty()) w.header = table.rows.front().cells;
  ReadKeptTable(s);
}

void ChooseDataMapColumns(Session& s, int key, int value) {
  DataMapWindowState& w = s.data_map_window;
  if (w.text.empty()) return;  // the document's values: their table is not at hand
  w.key_column = key;
  w.value_column = value;
  ReadKeptTable(s);
}

void SetDataMapShown(Session& s, bool on) {
  Redrawn(s, [on](DataMapOverlay& m) { m.shown = on; });
}

void SetDataMapMethod(Session& s, ClassMethod method) {
  if (method == ClassMethod::kManual && Map(s).method != ClassMethod::kManual) {
    StartManualBreaks(s);
    s.data_map_window.breaks_text = BreaksText(Map(s).manual_breaks);
  }
  // Another method, or manual classes started afresh: breaks typed before
  // are no longer what the window is about.
  s.data_map_window.breaks_fault.clear();
  Redrawn(s, [method](DataMapOverlay& m) { m.method = method; });
}

void SetDataMapClasses(Session& s, int classes) {
  Redrawn(s, [classes](DataMapOverlay& m) { m.classes = std::clamp(classes, kFewestClasses, kMostClasses); });
}

void SetDataMapBreaks(Session& s, const std::string& text) {
  DataMapWindowState& w = s.data_map_window;
  w.breaks_text = text;
  std::vector<double> breaks;
  // Breaks that cannot make classes are told and leave the map's classes
  // as they were: a slip of the keyboard does not take the colours away.
  if (!ReadBreaks(text, breaks) || breaks.size() + 1 > kMostClasses) {
    w.breaks_fault = kStatusBadBreaks;
    return;
  }
  if (const std::string fault = ManualBreaksFault(breaks); !fault.empty()) {
    w.breaks_fault = fault + "．地図は前のままです";
    return;
  }
  w.breaks_fault.clear();
  Redrawn(s, [&breaks](DataMapOverlay& m) {
    m.method = ClassMethod::kManual;
    m.classes = static_cast<int>(breaks.size()) + 1;
    m.manual_breaks = std::move(breaks);
  });
}

DataMapStatus DataMapStatusLine(const DataMapWindowState& w) {
  if (!w.breaks_fault.empty()) return {w.breaks_fault, true};
  if (!w.fault.empty()) return {w.fault, true};
  return {w.status, false};
}

void SetDataMapPalette(Session& s, const std::string& name) {
  if (!FindPalette(name)) return;
  Redrawn(s, [&name](DataMapOverlay& m) { m.palette = name; });
}

void SetDataMapReversed(Session& s, bool on) {
  Redrawn(s, [on](DataMapOverlay& m) { m.reversed = on; });
}

void ChooseDataMapNoDataColour(Session& s, UserDialogs& dialogs) {
  if (const auto colour = dialogs.ChooseColour(Map(s).no_data))
    Redrawn(s, [colour](DataMapOverlay& m) { m.no_data = *colour; });
}

void SetDataMapHatch(Session& s, bool on) {
  Redrawn(s, [on](DataMapOverlay& m) { m.hatch_no_data = on; });
}

void SetDataMapLegend(Session& s, LegendPlace place) {
  Redrawn(s, [place](DataMapOverlay& m) { m.legend = place; });
}

void SetDataMapTitle(Session& s, const std::string& title) {
  Redrawn(s, [&title](DataMapOverlay& m) { m.title = title; });
}

void SetDataMapUnit(Session& s, const std::string& unit) {
  Redrawn(s, [&unit](DataMapOverlay& m) { m.unit = unit; });
}

void SetDataMapCounts(Session& s, bool on) {
  Redrawn(s, [on](DataMapOverlay& m) { m.counts = on; });
}

void ClearDataMap(Session& s, UserDialogs& dialogs) {
  DataMapWindowState& w = s.data_map_window;
  if (!Map(s).values.empty() &&
      dialogs.Ask("統計地図の表を消去しますか？", kCaption, Buttons::kOkCancel, Icon::kQuestion) != Answer::kOk)
    return;
  w.text.clear();
  w.source.clear();
  w.header.clear();
  w.faults.clear();
  w.breaks_fault.clear();
  w.status = "統計地図の表を消去しました";
  Redrawn(s, [](DataMapOverlay& m) {
    m.shown = false;
    m.values.clear();
    m.source.clear();
    m.key_column.clear();
    m.value_column.clear();
    m.title.clear();
    m.unit.clear();
  });
}

void ShowDocumentDataMap(Session& s) {
  DataMapWindowState& w = s.data_map_window;
  const DataMapOverlay& map = Map(s);
  const std::filesystem::path folder = w.folder;  // the user's folder of tables stays
  w = DataMapWindowState{};
  w.folder = folder;
  w.breaks_text = BreaksText(map.manual_breaks);
  if (!map.values.empty())
    w.status = "地図ファイルの表" + (map.source.empty() ? std::string() : "（" + map.source + "）") + "：" +
               std::to_string(map.values.size()) + " 行";
}

}  // namespace kartix
