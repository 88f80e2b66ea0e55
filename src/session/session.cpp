/*
 * Resets a session for a new run. The face is moved in first, because the canvas is built on it.
 * The document is cleared before the canvas takes its water colour. Every tool state then goes
 * back to its default.
 */
#include "session/session.h"

#include "engine/geodesy.h"
#include "session/palettes.h"

namespace kartix {

void PrepareSession(Session& s, int max_magnification, std::unique_ptr<TextFace> face) {
  s.face = std::move(face);
  s.doc.size.max_magnification = max_magnification;
  ClearDocument(s.doc);
  // With magnification M the canvas is kBaseSide·M pixels square, so M = 3 gives three base sides;
  // StartRun catches bad_alloc from this run.
  const int side = kBaseSide * max_magnification;
  s.canvas = MapCanvas(side, side, s.face.get(), s.doc.options.water);
  s.controls = MainControls{};
  s.redraws = RedrawCounters{};
  s.scale_bar_length = 0;
  s.navigation = NavigationState{};
  s.range = RangeSelectionState{};
  s.prefecture_window = PrefectureWindowState{};
  s.paint = PaintState{};
  s.paint.palette.colours = kStandardPalette;
  s.label_window = LabelWindowState{};
  s.circle_window = CircleWindowState{};
  s.data_map_window = DataMapWindowState{};
  s.pointer = PointerState{};
  s.constants = MapConstants{};
  s.width_text = std::to_string(s.doc.view.height);
  s.side_length_text.clear();
  s.thumbnail.Fill(s.doc.options.water);
  s.thumbnail_ready = false;
}

std::filesystem::path StartupSubfolder(const Session& s, const char* name) {
  const std::filesystem::path folder = s.startup_folder / name;
  std::error_code ec;
  // A failure lands in ec and is ignored, so the path comes back even when the folder could not be
  // made.
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace kartix
