// The command line of kartix-render.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "render/display_options.h"
#include "render/circle_overlay.h"
#include "render/label_overlay.h"
#include "render/prefecture_highlight.h"
#include "engine/view_window.h"
#include "output/image_writers.h"

namespace kartix {

struct RenderOptions {
  std::optional<std::filesystem::path> output;
  ImageFormat format = ImageFormat::kPng;
  std::optional<std::filesystem::path> data_folder;
  int max_magnification = 4;
  int size = 600;
  Range range = kStandardRange;
  int redraws = 2;
  DisplayOptions display;
  PrefectureHighlight highlights;  // drawn from the second redraw on, as in the window
  std::optional<PixelPoint> scale_bar_at;
  // Range selections after the redraws: a drag from the first point to the second.
  std::vector<std::pair<PixelPoint, PixelPoint>> selections;
  std::optional<std::filesystem::path> paint_file;  // replayed on every redraw
  std::optional<std::filesystem::path> label_file;  // drawn on every redraw
  LabelOverlay labels;  // their options
  std::vector<MapPoint> circle_centres;
  DistanceCircleSet circle_style;  // the options every centre takes
  bool readouts = false;
  bool help = false;
};

// Parses the arguments after the program name; on a usage error returns
// nullopt with the problem in `error`.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kRenderUsage;

}  // namespace kartix
