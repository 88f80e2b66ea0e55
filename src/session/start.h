// Starting a run from the start dialog, and ending it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "session/session.h"
#include "ports/ports.h"

namespace kartix {

// The start dialog's 実行 with the item of "地図サイズ最大倍率" (0 for ×2 …
// 3 for ×5): sets the maximum magnification, prepares the map with every
// default, reads the map data and draws it, fills the map-size group and
// selects its first item. Returns an empty string, or the problems with the
// map data (the state is then not usable).
std::string StartRun(Session& session, int magnification_item, const std::filesystem::path& data_folder,
                     std::unique_ptr<TextFace> face, Progress& progress);

// The message when no program opened the help page: the page's path, so
// that the user can open it by hand.
std::string HelpPageFailure(const std::string& path);

// The questions before the program ends; true when it should end.
bool RunExitSequence(Session& session, UserDialogs& dialogs, Clipboard& clipboard);

}  // namespace kartix
