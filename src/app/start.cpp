/*
 * Runs the two ends of a session: loading and first drawing of the map, and the questions asked
 * before exit.
 */
#include "app/start.h"

#include "engine/map_loader.h"
#include "engine/redraw_map.h"
#include "output/map_size.h"

namespace kartix {

std::string StartRun(MapState& state, int magnification_item, const std::filesystem::path& data_folder,
                     std::unique_ptr<TextFace> face, Progress& progress) {
  // Item 0 of the start dialog's list is ×２, so item + 2 is the factor on the chosen button.
  PrepareMapState(state, magnification_item + 2, std::move(face));
  const LoadReport report = LoadMapStore(data_folder, state.store);
  // The problems come back one per line; an empty result means the map loaded.
  if (!report.Ok()) {
    std::string text;
    for (const std::string& p : report.problems) text += p + "\n";
    return text;
  }
  RedrawMap(state);
  FillMapSizeGroup(state);
  SetMapSize(state, 0, progress);
  return {};
}

bool RunExitSequence(MapState& state, UserDialogs& dialogs, Clipboard& clipboard) {
  if (state.controls.clipboard_holds_map) {
    switch (dialogs.Ask("終了する前に，クリップボードに保存した地図画像を削除しますか？", "クリップボード ",
                        Buttons::kYesNoCancel, Icon::kQuestion)) {
      // Cancel stops the exit before the second question; No keeps the clipboard and goes on.
      case Answer::kCancel: return false;
      case Answer::kYes:
        clipboard.Clear();
        state.controls.clipboard_holds_map = false;
        break;
      default: break;
    }
  }
  return dialogs.Ask("　　　　終了してもよろしいですか?    　　　　　　     ", "プログラムの終了", Buttons::kYesNo,
                     Icon::kQuestion) == Answer::kYes;
}

}  // namespace kartix
