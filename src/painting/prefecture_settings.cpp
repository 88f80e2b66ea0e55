/*
 * Carries the prefecture window's boxes and colour groups into the document's highlight, and back
 * again. Window state (checked boxes, group items, the last dialog colour) changes freely and
 * reaches the highlight only through ApplyPrefectureSettings. The exception is a colour confirmed
 * in the その他 dialog, which is written straight into the highlight. ShowDocumentHighlights runs the
 * other way when a document opens, and SetAreaOnlyBox keeps the main window's border controls in
 * step with 県域のみ.
 */
#include "painting/prefecture_settings.h"

#include "session/redraw.h"

namespace kartix {

namespace {

// Index 3 must stay その他 in both tables, and index 4 なし, since kOtherItem and kNoBorderItem name
// them by position.
constexpr std::array<PrefectureColourItem, 4> kHighlightItems{
    {{"黄", 0x0000FFFF}, {"白", 0x00FFFFFF}, {"緑", 0x00008000}, {"その他", std::nullopt}}};
constexpr std::array<PrefectureColourItem, 5> kBorderItems{
    {{"赤", 0x000000FF}, {"青", 0x00FF0000}, {"黒", 0x00000000}, {"その他", std::nullopt}, {"なし", std::nullopt}}};

// その他 chosen: the dialog's colour, or nothing when it is cancelled.
std::optional<Colour> AskColour(Session& s, UserDialogs& dialogs) {
  // The dialog opens on the colour last confirmed in either group, kept in the window state, so
  // the fill and border dialogs share it.
  const std::optional<Colour> chosen = dialogs.ChooseColour(s.prefecture_window.dialog_colour);
  if (chosen) s.prefecture_window.dialog_colour = *chosen;
  return chosen;
}

}  // namespace

const std::array<PrefectureColourItem, 4>& HighlightItems() { return kHighlightItems; }
const std::array<PrefectureColourItem, 5>& BorderItems() { return kBorderItems; }

void ApplyPrefectureSettings(Session& s) {
  const PrefectureWindowState& w = s.prefecture_window;
  PrefectureHighlight& h = s.doc.overlays.highlights;
  h.selection.clear();
  // Rebuilt from scratch, so pressing OK again never lists a prefecture twice.
  for (int i = 0; i < kPrefectureCount; ++i)
    if (w.checked[i]) h.selection.push_back(i);
  // その他 keeps the colour its dialog set.
  if (const auto fill = kHighlightItems[w.fill_item].colour) h.fill = *fill;
  // Tested before the table, because なし has no colour and would otherwise keep the old border as
  // その他 does. It comes after the fill, so the border takes the fill just set.
  if (w.border_item == kNoBorderItem)
    h.border = h.fill;  // the outline vanishes into the fill
  else if (const auto border = kBorderItems[w.border_item].colour)
    h.border = *border;
  h.area_only = w.area_only;
  RedrawMap(s);
}

void ChooseHighlightItem(Session& s, int item, UserDialogs& dialogs) {
  if (item < 0 || item >= static_cast<int>(kHighlightItems.size())) return;
  s.prefecture_window.fill_item = item;
  // Only その他 acts at once; its colour reaches the highlight without a redraw.
  if (item != kOtherItem) return;
  if (const auto colour = AskColour(s, dialogs)) s.doc.overlays.highlights.fill = *colour;
}

void ChooseBorderItem(Session& s, int item, UserDialogs& dialogs) {
  if (item < 0 || item >= static_cast<int>(kBorderItems.size())) return;
  s.prefecture_window.border_item = item;
  if (item != kOtherItem) return;
  if (const auto colour = AskColour(s, dialogs)) s.doc.overlays.highlights.border = *colour;
}

void SetAreaOnlyBox(Session& s, bool checked) {
  s.prefecture_window.area_only = checked;
  s.controls.borders_enabled = !checked;
  if (checked) s.controls.dotted_enabled = false;
}

void ClosePrefectureSettings(Session& s) { SetAreaOnlyBox(s, false); }

void ShowDocumentHighlights(Session& s) {
  PrefectureWindowState& w = s.prefecture_window;
  const PrefectureHighlight& h = s.doc.overlays.highlights;
  w.checked.fill(false);
  for (const int i : h.selection) w.checked[i] = true;
  // An item without a colour never matches, since an empty optional never equals a colour. Only
  // the named colours match exactly; any other falls to その他.
  const auto item_of = [](const auto& items, Colour c) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
      if (items[i].colour == c) return i;
    return kOtherItem;
  };
  w.fill_item = item_of(kHighlightItems, h.fill);
  w.border_item = item_of(kBorderItems, h.border);
  // A border that no item names but that equals the fill reads as なし, the state Apply leaves for
  // it. For example, fill and border both 0x0000FFFF give 黄 and なし.
  if (w.border_item == kOtherItem && h.border == h.fill) w.border_item = kNoBorderItem;
  SetAreaOnlyBox(s, h.area_only);
}

void ResetPrefectureSettings(Session& s) {
  s.prefecture_window.checked.fill(false);
  SetAreaOnlyBox(s, false);
  // The group items and colours are left as they were.
  s.doc.overlays.highlights.selection.clear();
}

}  // namespace kartix
