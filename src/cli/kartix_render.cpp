// kartix-render: draws a map from the command line with the same core and
// the same pixels as the map window.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

#include "cli/render_options.h"
#include "document/document_file.h"
#include "document/draw_document.h"
#include "document/table_keys.h"
#include "engine/huge_pages.h"
#include "engine/installed_files.h"
#include "engine/map_loader.h"
#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "municipal/municipal_choice.h"
#include "navigation/pointer_dispatch.h"
#include "navigation/range_selection.h"
#include "output/image_writers.h"
#include "output/map_output.h"
#include "output/page_output.h"
#include "overlays/label_files.h"
#include "painting/paint_files.h"
#include "render/data_map_layer.h"
#include "session/map_size.h"
#include "session/redraw.h"

using namespace kartix;

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

// A command has no desktop: nobody watches its progress, answers a question
// or pastes from its clipboard.
class NoProgress : public Progress {
 public:
  void Show(const std::string&) override {}
  void Hide() override {}
};
class NoDialogs : public UserDialogs {
 public:
  Answer Ask(const std::string&, const std::string&, Buttons, Icon) override { return Answer::kCancel; }
  std::optional<Colour> ChooseColour(Colour) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, bool) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&) override { return std::nullopt; }
};
class NoClipboard : public Clipboard {
 public:
  bool PutPicture(ImageView) override { return true; }
  void Clear() override {}
  std::string Text() override { return {}; }
};
class NoShell : public Shell {
 public:
  bool Open(const std::string&) override { return false; }
};
class NoCursor : public BusyCursor {
 public:
  void Begin() override {}
  void End() override {}
};

// Lines lost to a full disk or a closed pipe fail the command as a file not
// written does, before anything else is written.
constexpr const char* kOutputLost = "標準出力に書き込めません";

int Fail(const std::string& message) {
  std::cerr << "kartix-render: " << message << "\n";
  return kFailure;
}

// The table of --choropleth as the data map's values; a table with faults
// tells every one of them and draws nothing.
int ReadDataMapTable(const DataMapOptions& o, MapDocument& doc) {
  DataMapOverlay& map = doc.overlays.data_map;
  // Keys may name municipalities: the municipal map is read for them.
  const TableKeys keys(doc);
  const ValueTableResult read = ReadValueTableFile(*o.table, keys.Options(o.key, o.value));
  if (!read.failure.empty()) return Fail(read.failure);
  if (!read.row_faults.empty()) {
    // The lines are written at once, however many. Without the municipal
    // map, keys of municipalities find nothing: that is said last.
    std::string lines;
    for (const std::string& fault : read.row_faults)
      lines += "kartix-render: " + o.table->string() + ": " + fault + "\n";
    if (const std::string& why = doc.overlays.municipal.map_error; !why.empty())
      lines += "kartix-render: " + why + "：市区町村の名前とコードは使えません\n";
    std::cerr << lines;
    return kFailure;
  }
  if (const std::string error = SetDataMapTable(map, *read.table, o.table->filename().string(), keys.Names());
      !error.empty())
    return Fail(o.table->string() + ": " + error);
  return 0;
}

// --list-municipalities and --municipalities, which need the municipal
// map: -1 to go on, else the status to end with.
int ApplyMunicipalOptions(const RenderOptions& o, MapDocument& doc) {
  if (!o.list_municipalities && !o.municipalities) return -1;
  auto map = std::make_shared<MunicipalMap>();
  if (const std::string error = LoadMunicipalMap(doc.store.folder, *map); !error.empty()) return Fail(error);
  if (o.municipalities) {
    if (const std::string error = ChooseMunicipalities(*map, *o.municipalities, doc.overlays.municipal.selection);
        !error.empty()) {
      std::cerr << "kartix-render: bad value for --municipalities: " << error << "\n";
      return kUsageError;
    }
  }
  doc.overlays.municipal.map = map;
  if (!o.list_municipalities) return -1;
  std::string lines;
  if (!ListMunicipalities(*map, *o.list_municipalities, lines)) {
    std::cerr << "kartix-render: bad value for --list-municipalities: '" << *o.list_municipalities
              << "' (a prefecture name such as 東京都)\n";
    return kUsageError;
  }
  std::cout << lines;
  if (!std::cout.flush()) return Fail(kOutputLost);
  return o.output || o.save_map || o.readouts ? -1 : 0;
}

// What the map asks for and cannot have, told as the window tells it: the
// municipal map where borders, a choice or a data map of municipalities
// need it, and a data map whose classes cannot be made (breaks out of
// order or too few, more classes than the scheme's colours). Drawn
// without them, the picture would not be the map asked for.
std::string MapFault(MapDocument& doc) {
  const DataMapOverlay& map = doc.overlays.data_map;
  if (doc.overlays.municipal.Needed() || (map.shown && map.municipal))
    if (!MunicipalMapOf(doc)) return doc.overlays.municipal.map_error;
  if (!map.shown || map.values.empty()) return "";
  DataMapStyle style;
  return StyleDataMap(map, style, doc.overlays.municipal.map.get());
}

int Render(const RenderOptions& o) {
  std::string error;
  // A picture or document that cannot be written is told before the work
  // of drawing it, in the words its writing would use.
  for (const auto& target : {o.output, o.save_map}) {
    if (!target) continue;
    if (const std::string cause = AtomicFile::Check(*target); !cause.empty()) return Fail(WriteFailure(*target, cause));
  }
  auto face = TextFace::OpenMapFace(error);
  if (!face) return Fail(error);
  // The command's headless window: the document opened in it as the
  // program opens one.
  Session state;
  PrepareSession(state, o.max_magnification, std::move(face));
  const std::filesystem::path folder = o.data_folder.value_or(FindDataFolder());
  const LoadReport report = LoadMapStore(folder, state.doc.store);
  if (!report.Ok()) {
    for (const std::string& p : report.Problems()) std::cerr << "kartix-render: " << p << "\n";
    return kFailure;
  }
  ApplyContents(state.doc, o.document);
  if (const int status = ApplyMunicipalOptions(o, state.doc); status >= 0) return status;
  state.constants.Set(Constant::kScaleBarX, std::to_string(state.doc.scale_bar.x));
  state.constants.Set(Constant::kScaleBarY, std::to_string(state.doc.scale_bar.y));
  state.constants.Set(Constant::kScaleBarLength, std::to_string(state.scale_bar_length));
  // A document's picture is no start-up picture: its highlights are drawn.
  if (o.map_file) state.redraws.first_redraw_done = true;
  std::vector<std::size_t> label_lines;  // the file's line of each row
  if (o.label_file) {
    LabelOverlay& labels = state.doc.overlays.labels;
    labels.shown = true;
    if (error = ReadLabelFile(*o.label_file, labels.rows, false, &label_lines); !error.empty()) return Fail(error);
  }
  if (o.paint_file)
    if (error = ReadPaintFile(*o.paint_file, state.doc.overlays.paint); !error.empty()) return Fail(error);
  if (o.data_map.table)
    if (const int status = ReadDataMapTable(o.data_map, state.doc); status != 0) return status;
  // Only a picture needs them; readouts and a document written do not.
  if (o.output)
    if (const std::string fault = MapFault(state.doc); !fault.empty()) return Fail(fault);
  // A label that cannot be drawn stops the command, as its message stops
  // the window's redraw.
  auto label_fault = [&] {
    if (!state.label_fault) return false;
    const std::size_t row = static_cast<std::size_t>(state.label_fault->row);
    if (o.label_file)
      std::cerr << "kartix-render: " << o.label_file->string() << " ("
                << (row < label_lines.size() ? label_lines[row] : row + 1) << " 行目): ";
    else
      std::cerr << "kartix-render: " << (o.map_file ? o.map_file->string() : "") << " (ラベル " << row + 1
                << " 行目): ";
    std::cerr << state.label_fault->Message() << "\n";
    return true;
  };
  // The start-up redraws draw the picture that the output draws again; when
  // nothing is read from them (readouts, a selection, a document's factor,
  // a label that cannot be drawn), all they leave is the latitude factor.
  const bool pictures_unseen =
      o.output && !o.readouts && o.selections.empty() && !o.save_map && !state.doc.overlays.labels.shown;
  for (int i = 0; i < o.redraws; ++i) pictures_unseen ? RefineAsRedrawWould(state) : RedrawMap(state);
  if (label_fault()) return kFailure;
  NoDialogs dialogs;
  NoClipboard clipboard;
  NoShell shell;
  NoProgress progress;
  NoCursor cursor;
  const Ports ports{dialogs, clipboard, shell, progress, cursor};
  for (const auto& [from, to] : o.selections) {
    // As the window does it: 範囲指定, a press, one move, the release there.
    ArmRangeSelection(state);
    PointerPress(state, ports, from.x, from.y);
    PointerMove(state, ports, to.x, to.y);
    PointerRelease(state, ports, to.x, to.y);
  }
  if (label_fault()) return kFailure;

  if (o.readouts)
    for (const ConstantRow& row : state.constants.Rows()) std::cout << row.caption << '\t' << row.text << '\n';
  if (!std::cout.flush()) return Fail(kOutputLost);
  // The document as its picture stands, before 保存's redraws.
  if (o.save_map)
    if (error = WriteDocumentFile(*o.save_map, state.doc, state.redraws.drawn_from_factor); !error.empty())
      return Fail(error);
  if (o.output) {
    // As the program's 保存 does: no centre mark, its tiles drawn as one;
    // or the print page. A picture's redraws need no raster beyond it; the
    // vector writers take whatever the canvas is asked to draw.
    if (!o.page && !IsVector(o.format)) FitCanvasToPicture(state);
    error = o.page ? WritePage(state.doc, state.face.get(), *o.output, o.format, progress)
                   : WriteMapImage(state, *o.output, o.format, progress);
    if (!error.empty()) return Fail(error);
  }
  // Everything is written: the process ends here rather than taking the
  // session apart piece by piece (tables, pictures, caches), which the
  // system takes back whole sooner. std::exit still flushes the output and
  // runs what is registered to run at exit (a leak checker among them).
  std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  // A map of a few hundred pixels takes a few megabytes, in the tables,
  // the picture and thousands of small blocks: in huge pages, a handful of
  // page faults. A picture or table of 8 MiB or more gets huge pages of its
  // own.
  PutHeapInHugePages(std::size_t{24} << 20, std::size_t{8} << 20);
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Relative names (-o map.png, data/) mean nothing without a working folder.
  if (WorkingFolder().empty()) {
    std::cerr << "kartix-render: " << kNoWorkingFolder << "\n";
    return kFailure;
  }
  // A document first: the other options change it.
  DocumentContents base = NewDocumentContents();
  if (const auto map = MapFileArgument(args); map && !map->starts_with("-")) {
    const DocumentParse read = ReadDocumentFile(*map, base);
    if (!read.error.empty()) return Fail(read.error);
    if (!read.warning.empty()) std::cerr << "kartix-render: " << *map << ": " << read.warning << "\n";
  }
  const auto options = ParseRenderOptions(args, error, base);
  if (!options) {
    std::cerr << "kartix-render: " << error << "\n" << kRenderUsage;
    return kUsageError;
  }
  if (options->help) {
    std::cout << kRenderUsage;
    return 0;
  }
  try {
    return Render(*options);
  } catch (const std::bad_alloc&) {
    // The temporary file of an unfinished picture went with the unwinding.
    std::cerr << "kartix-render: メモリが足りません（最大倍率か地図の大きさを下げてください）\n";
    return kFailure;
  }
}
