// kartix-render: draws a map from the command line with the same core and
// the same pixels as the map window.
#include <cstdio>
#include <new>
#include <iostream>

#include "cli/render_options.h"
#include "engine/installed_files.h"
#include "engine/map_loader.h"
#include "navigation/pointer_dispatch.h"
#include "navigation/range_selection.h"
#include "overlays/label_files.h"
#include "painting/paint_files.h"
#include "session/redraw.h"
#include "output/image_writers.h"
#include "output/map_output.h"
#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "session/map_size.h"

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

int Render(const RenderOptions& o) {
  std::string error;
  // A picture that cannot be written is told before the work of drawing it,
  // in the words its writing would use.
  if (o.output) {
    if (const std::string cause = AtomicFile::Check(*o.output); !cause.empty()) {
      std::cerr << "kartix-render: " << WriteFailure(*o.output, cause) << "\n";
      return kFailure;
    }
  }
  auto face = TextFace::OpenMapFace(error);
  if (!face) {
    std::cerr << "kartix-render: " << error << "\n";
    return kFailure;
  }
  Session state;
  PrepareSession(state, o.max_magnification, std::move(face));
  const std::filesystem::path folder = o.data_folder.value_or(FindDataFolder());
  const LoadReport report = LoadMapStore(folder, state.doc.store);
  if (!report.Ok()) {
    for (const std::string& p : report.Problems()) std::cerr << "kartix-render: " << p << "\n";
    return kFailure;
  }
  const SizeChoice choice = *SizeChoiceFor(o.size, o.max_magnification);
  ApplyMapSize(state, choice.size_factor, choice.reduction);
  if (o.scale_bar_at) {
    state.doc.scale_bar.x = o.scale_bar_at->x;
    state.doc.scale_bar.y = o.scale_bar_at->y;
    state.constants.Set(Constant::kScaleBarX, std::to_string(state.doc.scale_bar.x));
    state.constants.Set(Constant::kScaleBarY, std::to_string(state.doc.scale_bar.y));
  }
  state.doc.options = o.display;
  state.doc.overlays.highlights = o.highlights;
  std::vector<std::size_t> label_lines;  // the file's line of each row
  if (o.label_file) {
    LabelOverlay& labels = state.doc.overlays.labels;
    labels = o.labels;
    labels.shown = true;
    if (error = ReadLabelFile(*o.label_file, labels.rows, false, &label_lines); !error.empty()) {
      std::cerr << "kartix-render: " << error << "\n";
      return kFailure;
    }
  }
  for (const MapPoint& centre : o.circle_centres) {
    DistanceCircleSet set = o.circle_style;
    set.centre_x = centre.x;
    set.centre_y = centre.y;
    state.doc.overlays.circles.sets.push_back(set);
    state.doc.overlays.circles.active = true;
  }
  if (o.paint_file) {
    if (error = ReadPaintFile(*o.paint_file, state.doc.overlays.paint); !error.empty()) {
      std::cerr << "kartix-render: " << error << "\n";
      return kFailure;
    }
  }
  SetRange(state.doc.view, o.range);
  // A label that cannot be drawn stops the command, as its message stops
  // the window's redraw.
  auto label_fault = [&] {
    if (!state.label_fault) return false;
    const std::size_t row = static_cast<std::size_t>(state.label_fault->row);
    std::cerr << "kartix-render: " << o.label_file->string() << " ("
              << (row < label_lines.size() ? label_lines[row] : row + 1) << " 行目): " << state.label_fault->Message()
              << "\n";
    return true;
  };
  for (int i = 0; i < o.redraws; ++i) RedrawMap(state);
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
  std::cout.flush();
  if (o.output) {
    // As the program's 保存 does: no centre mark, the picture tile by tile.
    error = WriteMapImage(state, *o.output, o.format, progress);
    if (!error.empty()) {
      std::cerr << "kartix-render: " << error << "\n";
      return kFailure;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "kartix-render: " << error << "\n" << kRenderUsage;
    return kUsageError;
  }
  if (options->help) {
    std::cout << kRenderUsage;
    return 0;
  }
  // Relative names (-o map.png, data/) mean nothing without a working folder.
  if (WorkingFolder().empty()) {
    std::cerr << "kartix-render: " << kNoWorkingFolder << "\n";
    return kFailure;
  }
  try {
    return Render(*options);
  } catch (const std::bad_alloc&) {
    // The temporary file of an unfinished picture went with the unwinding.
    std::cerr << "kartix-render: メモリが足りません（最大倍率か地図の大きさを下げてください）\n";
    return kFailure;
  }
}
