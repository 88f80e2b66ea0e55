#include "session/session.h"

#include "engine/geodesy.h"
#include "session/palettes.h"

namespace kartix {

void PrepareSession(Session& s, int max_magnification, std::unique_ptr<TextFace> face) {
  s.face = std::move(face);
  s.size = PictureSize{};
  s.size.max_magnification = max_magnification;
  const int side = kBaseSide * max_magnification;
  s.options = DisplayOptions{};
  s.canvas = MapCanvas(side, side, s.face.get(), s.options.water);
  s.overlays = Overlays{};
  s.controls = MainControls{};
  s.view = ViewWindow{};
  SetRange(s.view, kStandardRange);
  s.redraws = RedrawCounters{};
  s.scale_bar = ScaleBar{};
  s.navigation = NavigationState{};
  s.range = RangeSelectionState{};
  s.prefecture_window = PrefectureWindowState{};
  s.paint = PaintState{};
  s.paint.palette.colours = kStandardPalette;
  s.label_window = LabelWindowState{};
  s.circle_window = CircleWindowState{};
  s.pointer = PointerState{};
  s.constants = MapConstants{};
  s.width_text = std::to_string(s.view.height);
  s.side_length_text.clear();
  s.thumbnail.Fill(s.options.water);
  s.thumbnail_ready = false;
  InitialLatitudeFactor(s.view);
}

std::filesystem::path StartupSubfolder(const Session& s, const char* name) {
  const std::filesystem::path folder = s.startup_folder / name;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace kartix
