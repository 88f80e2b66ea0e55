// The command line of kartix-render.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/data_map_options.h"
#include "document/document_json.h"
#include "engine/view_window.h"
#include "output/image_writers.h"
#include "render/circle_overlay.h"
#include "render/display_options.h"
#include "render/label_overlay.h"
#include "render/prefecture_highlight.h"

namespace kartix {

struct RenderOptions {
  // What the picture shows: the document of --map (else a new one), as the
  // other options change it.
  DocumentContents document;
  std::optional<std::filesystem::path> map_file;  // --map: read before the options
  std::optional<std::filesystem::path> save_map;  // --save-map: the document written
  std::optional<std::filesystem::path> output;
  ImageFormat format = ImageFormat::kPng;
  std::optional<std::filesystem::path> data_folder;
  int max_magnification = 4;
  int size = 600;   // the picture's side
  int redraws = 2;  // as after start-up; 1 for a document, as the window shows it opened
  // Range selections after the redraws: a drag from the first point to the second.
  std::vector<std::pair<PixelPoint, PixelPoint>> selections;
  std::optional<std::filesystem::path> paint_file;  // its records replace the document's
  std::optional<std::filesystem::path> label_file;  // its rows replace the document's; shown
  DataMapOptions data_map;                          // --choropleth: its table replaces the document's values
  std::optional<std::string> municipalities;        // chosen by name or code, once the map is read
  std::optional<std::string> list_municipalities;   // "" for all, else a prefecture
  bool page = false;                                // --page: -o writes the print page of document.page
  bool readouts = false;
  bool help = false;
};

// The document file a command line names with --map, if any: it is read
// before the options that change it are parsed.
std::optional<std::string> MapFileArgument(const std::vector<std::string>& args);

// Parses the arguments after the program name onto `base`, the contents of
// the --map document (a new document's without one); on a usage error
// returns nullopt with the problem in `error`.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args, std::string& error,
                                                const DocumentContents& base = NewDocumentContents());

extern const char* const kRenderUsage;

}  // namespace kartix
