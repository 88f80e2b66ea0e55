// The main window's state: the map document it shows, the canvas the
// document is drawn in, the modes of the tools and the texts the windows
// show. The main window owns one session and hands it to the tool windows;
// the functions of each subsystem act on it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/map_document.h"
#include "engine/installed_files.h"
#include "engine/map_canvas.h"
#include "engine/text_face.h"
#include "render/render_input.h"
#include "render/render_memory.h"
#include "session/circle_state.h"
#include "session/data_map_state.h"
#include "session/label_state.h"
#include "session/main_controls.h"
#include "session/map_constants.h"
#include "session/municipal_window_state.h"
#include "session/navigation_state.h"
#include "session/paint_state.h"
#include "session/prefecture_window_state.h"
#include "session/range_state.h"

namespace kartix {

// The thumbnail: the whole picture shrunk to 70 x 70, renewed every fifth redraw.
inline constexpr int kThumbnailSide = 70;

// What the session keeps from redraw to redraw.
struct RedrawCounters {
  bool first_redraw_done = false;
  int redraw_count = 0;
  RenderMemory memory;  // kept from redraw to redraw to make the next quicker
  // The latitude factor the picture on the screen was refined from: a
  // document saved with it draws that picture again.
  float drawn_from_factor = 1.0f;
};

// The document's file: where it was opened from or saved to, and its text
// then, which tells whether it has changes not saved.
struct DocumentFileState {
  std::filesystem::path path;  // empty until the document is saved or opened
  std::string saved_text;
  std::vector<std::filesystem::path> recent;  // the latest documents, newest first
};

struct Session {
  // The folder that was current when the program started: the paint and
  // label dialogs open in its Paint and Label folders. Empty when there was
  // none (the program refuses to start then).
  std::filesystem::path startup_folder = WorkingFolder();
  std::unique_ptr<TextFace> face;
  MapDocument doc;  // what the picture shows
  DocumentFileState file;
  MapCanvas canvas;
  MainControls controls;
  RedrawCounters redraws;
  int scale_bar_length = 0;  // pixels, as last drawn
  NavigationState navigation;
  RangeSelectionState range;
  PrefectureWindowState prefecture_window;
  PaintState paint;
  LabelWindowState label_window;
  CircleWindowState circle_window;
  DataMapWindowState data_map_window;
  MunicipalWindowState municipal_window;
  PointerState pointer;
  MapConstants constants;
  std::string side_length_text;  // 辺長: the map's width in km along its centre
  std::string width_text;        // the view width in map units
  // A label the last redraw could not draw; the window tells the user once
  // the action that redrew has finished, then clears it. The fault told
  // last is not told again while it stays.
  std::optional<LabelFault> label_fault;
  std::optional<LabelFault> label_fault_told;
  Raster thumbnail{kThumbnailSide, kThumbnailSide};
  bool thumbnail_ready = false;  // false until the fifth redraw
};

// The session of a new run: every default, the standard range, its latitude
// factor, and a water-coloured raster of 600 x M pixels square. The face
// must be open; the store is loaded separately.
void PrepareSession(Session& session, int max_magnification, std::unique_ptr<TextFace> face);

// The folder `name` under the start-up folder, made when it is missing: a
// file dialog opens there (and still opens if it cannot be made).
std::filesystem::path StartupSubfolder(const Session& session, const char* name);

}  // namespace kartix
