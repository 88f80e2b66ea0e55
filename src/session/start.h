// Starting a run from the start dialog, and ending it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// What became of a start.
struct StartResult {
  std::string fatal;       // the run cannot go on: no memory for the map, or map data that cannot be read
  std::string damaged;     // map data cut short: told once, the complete records are drawn
  bool no_memory = false;  // the map's raster did not fit: a smaller magnification may
  bool Started() const { return fatal.empty(); }
};

// The start dialog's 実行 with the item of "地図サイズ最大倍率" (0 for ×2 …
// 3 for ×5): sets the maximum magnification, prepares the map with every
// default, reads the map data and draws it, fills the map-size group and
// selects its first item.
StartResult StartRun(Session& session, int magnification_item, const std::filesystem::path& data_folder,
                     std::unique_ptr<TextFace> face, Progress& progress);

// The message when no program opened the help page: the page's path, so
// that the user can open it by hand.
std::string HelpPageFailure(const std::string& path);
// The same for ヘルプ → Kartixのホームページ, which opens that page too.
std::string HomePageFailure(const std::string& path);

// The questions before the program ends; true when it should end. Where the
// user has just answered whether to save the map's changes, that answer
// already meant ending, and "終了してもよろしいですか?" is not asked again.
bool RunExitSequence(Session& session, UserDialogs& dialogs, Clipboard& clipboard, bool ending_confirmed = false);

}  // namespace kartix
