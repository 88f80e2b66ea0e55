// The prefecture settings window's rules: which prefectures are chosen, in
// which colours, and whether they are drawn alone. The boxes and groups of
// the window take effect at OK; a colour confirmed in its dialog at once.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

struct PrefectureColourItem {
  std::string_view caption;
  std::optional<Colour> colour;  // none for "その他" (the dialog's) and "なし"
};
const std::array<PrefectureColourItem, 4>& HighlightItems();  // 黄 白 緑 その他
const std::array<PrefectureColourItem, 5>& BorderItems();     // 赤 青 黒 その他 なし
inline constexpr int kOtherItem = 3;                          // その他 in both groups
inline constexpr int kNoBorderItem = 4;

// OK: the checked prefectures in index order, the colours of the groups and
// 県域のみ become the highlight; the map is redrawn.
void ApplyPrefectureSettings(Session& session);

// A new item of a group. その他 opens the colour dialog on the colour last
// confirmed in it; a confirmed colour takes effect at once, a cancelled
// dialog keeps the colour in force.
void ChooseHighlightItem(Session& session, int item, UserDialogs& dialogs);
void ChooseBorderItem(Session& session, int item, UserDialogs& dialogs);

// 県域のみ checked disables the main window's 都府県界--- and 点線; unchecked
// enables 都府県界--- again (点線 waits for the next click on it). The
// drawing changes only at OK.
void SetAreaOnlyBox(Session& session, bool checked);

// 閉じる: 県域のみ unchecked; the highlight stays as it is.
void ClosePrefectureSettings(Session& session);

// リセット: every box unchecked and the selection emptied, without a redraw.
void ResetPrefectureSettings(Session& session);

// A document opened: the boxes and groups show its highlights (その他 for
// a colour no item has).
void ShowDocumentHighlights(Session& session);

}  // namespace kartix
