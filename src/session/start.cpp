/*
 * Starts and ends a run. StartRun prepares the session and loads the map store. It then draws,
 * fills the map-size group, selects its first size and marks the document saved. A failure before
 * the draw returns a fatal text and leaves the later steps undone. RunExitSequence asks about the
 * clipboard map first, so cancelling there stops the exit before the final question.
 */
#include "session/start.h"

#include "engine/map_loader.h"
#include "session/document_changes.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

StartResult StartRun(Session& session, int magnification_item, const std::filesystem::path& data_folder,
                     std::unique_ptr<TextFace> face, Progress& progress) {
  StartResult result;
  try {
    // Items count from ×2: item 0 gives magnification 2 and item 3 gives 5.
    PrepareSession(session, magnification_item + 2, std::move(face));
  } catch (const std::bad_alloc&) {
    // The canvas is replaced with a default-built one before returning.
    session.canvas = MapCanvas();
    result.no_memory = true;
    result.fatal = "メモリが足りないため，" + std::to_string(kBaseSide * (magnification_item + 2)) +
                   " ピクセルの地図を用意できません．最大倍率を下げてください．";
    return result;
  }
  const LoadReport report = LoadMapStore(data_folder, session.doc.store);
  // Unreadable files stop the run; damaged ones only add warnings below.
  if (!report.unreadable.empty()) {
    result.fatal = Lines(report.Problems());
    return result;
  }
  // The program goes on with the records before the fault; kartix-render
  // stops at it.
  for (const std::string& fault : report.damaged) result.damaged += fault + "。それより前の記録だけを描きます\n";
  RedrawMap(session);
  FillMapSizeGroup(session);
  SetMapSize(session, 0, progress);
  // Comes after the draw and the size selection, so the document as it stands once started counts
  // as saved.
  MarkDocumentSaved(session);  // a new document: nothing to save yet
  return result;
}

std::string HelpPageFailure(const std::string& path) {
  return "readme.htm を開くプログラムが見つかりませんでした．\n"
         "ブラウザなどで次のファイルを開いてください．\n\n" +
         path;
}

std::string HomePageFailure(const std::string& path) {
  return "Kartix のホームページ（ヘルプのページ）を開くプログラムが見つかりませんでした．\n"
         "ブラウザなどで次のファイルを開いてください．\n\n" +
         path;
}

bool RunExitSequence(Session& session, UserDialogs& dialogs, Clipboard& clipboard, bool ending_confirmed) {
  if (session.controls.clipboard_holds_map) {
    switch (dialogs.Ask("終了する前に，クリップボードに保存した地図画像を削除しますか？", "クリップボード ",
                        Buttons::kYesNoCancel, Icon::kQuestion)) {
      case Answer::kCancel:
        return false;
      case Answer::kYes:
        clipboard.Clear();
        session.controls.clipboard_holds_map = false;
        break;
      // A No keeps the clipboard image and goes on to the exit question.
      default:
        break;
    }
  }
  // When ending_confirmed is true, the second dialog is never shown.
  return ending_confirmed || dialogs.Ask("　　　　終了してもよろしいですか?    　　　　　　     ", "プログラムの終了",
                                         Buttons::kYesNo, Icon::kQuestion) == Answer::kYes;
}

}  // namespace kartix
