/*
 * Carries out the label window's actions on the document's label table and on the window's state.
 * Placing and moving take two steps: an arming call sets a flag, and the next press on the map,
 * turned from pixels into map coordinates through the current view and picture size, finishes it.
 * A pending move holds a row index, so deleting, clearing and reading drop it. File actions go
 * through the label file functions and remember the last path for re-reading, and
 * ShowDocumentLabels resets the window when a document is opened.
 */
#include "overlays/labels.h"

#include "overlays/label_files.h"
#include "session/label_display.h"
#include "session/redraw.h"
#include "text/full_width.h"

namespace kartix {

namespace {

constexpr const char* kLabelFilter = "ラベルファイル (*.lbl)|*.lbl|すべて (*.*)|*.*";

// Every row index from the grid or from a pending move is checked here before it is used.
bool IsLabel(const Session& s, int row) {
  return row >= 0 && row < static_cast<int>(s.doc.overlays.labels.rows.size());
}

}  // namespace

std::filesystem::path LabelFolder(const Session& s) { return StartupSubfolder(s, "Label"); }

void ArmLabelPlacement(Session& s) {
  s.label_window.placing = true;
  s.doc.overlays.labels.shown = true;
  s.label_window.save_enabled = true;
  RedrawMap(s);
}

void PlaceLabel(Session& s, const Ports& ports, PixelPoint p) {
  std::vector<LabelRecord>& rows = s.doc.overlays.labels.rows;
  // A full table also ends placing, so the next press on the map does not try to add a row again.
  if (rows.size() >= kMaxLabels) {
    s.label_window.placing = false;
    ports.dialogs.Refuse(
        "ラベルの数が多すぎます（" + std::to_string(kMaxLabels) + " 個までです）．これ以上追加できません．",
        "ラベル個数オーバー");
    return;
  }
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(p.x, p.y);
  // Coordinates are kept as decimal text, as label files hold them; the size comes from the
  // window's default.
  rows.push_back({"○", std::to_string(m.x), std::to_string(m.y), "ラベル記入", s.label_window.default_size});
  // The new last row becomes current, with its text cell open for typing.
  s.label_window.current_row = static_cast<int>(rows.size()) - 1;
  s.label_window.current_column = kLabelTextColumn;
  s.label_window.edit_current_cell = true;
  s.label_window.status = kLabelStatusWrite;
  s.label_window.placing = false;
}

void ArmLabelMove(Session& s, int row) {
  if (!IsLabel(s, row)) return;
  s.label_window.moving = true;
  s.label_window.row_to_move = row;
  s.label_window.status = kLabelStatusMoveTo;
}

void MoveLabelTo(Session& s, PixelPoint p) {
  LabelWindowState& w = s.label_window;
  w.moving = false;
  if (!IsLabel(s, w.row_to_move)) return;  // the row went away meanwhile
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(p.x, p.y);
  LabelRecord& r = s.doc.overlays.labels.rows[w.row_to_move];
  r.x = std::to_string(m.x);
  r.y = std::to_string(m.y);
  ShowLabels(s);
  w.status = kLabelStatusMoved;
}

void DeleteLabel(Session& s, int row, UserDialogs& dialogs) {
  if (!IsLabel(s, row)) return;
  std::vector<LabelRecord>& rows = s.doc.overlays.labels.rows;
  // The text is the user's: it goes into the question as it is, never as a format.
  if (dialogs.Ask("ラベル '" + rows[row].text + "' を削除しますか？", "ラベル削除", Buttons::kOkCancel,
                  Icon::kQuestion) != Answer::kOk)
    return;
  rows.erase(rows.begin() + row);
  // A pending move at or after the deleted row would now name a shifted row or no row: deleting
  // row 2 while row 5 waits makes index 5 the former row 6, so the move is called off.
  if (s.label_window.moving && s.label_window.row_to_move >= row) s.label_window.moving = false;
  ShowLabels(s);
}

void ClearLabels(Session& s, UserDialogs& dialogs) {
  if (dialogs.Ask("設定されているラベルを全てクリアします．よろしいですか？　　　　", "ラベルクリア",
                  Buttons::kOkCancel, Icon::kQuestion) != Answer::kOk)
    return;
  s.label_window.status = kLabelStatusPlace;
  s.doc.overlays.labels.rows.clear();
  // Every row is gone, so no pending move can stay valid.
  s.label_window.moving = false;
  RedrawMap(s);
}

void SetLabelCell(Session& s, int row, int column, const std::string& text) {
  if (!IsLabel(s, row) || column < 0 || column >= kLabelColumns) return;
  // Numbers typed through a Japanese input method come in full-width
  // digits (３００); the place and size are kept in ASCII, as label files
  // hold them. Only digits and signs: a full-width blank or comma stays,
  // for the file check to tell.
  const bool number = column == kLabelXColumn || column == kLabelYColumn || column == kLabelSizeColumn;
  const std::string narrow = NarrowFullWidth(text);
  // An empty cell passes this test too, since find_first_not_of finds nothing in an empty string,
  // and it is stored empty.
  const bool digits_only = narrow.find_first_not_of("0123456789+-") == std::string::npos;
  // The text column, and any typed text holding more than digits and signs, keeps exactly what was
  // typed.
  LabelCell(s.doc.overlays.labels.rows[row], column) = number && digits_only ? narrow : text;
}

void SetLabelFactor(Session& s, int item) {
  // An item outside the factor table is ignored, so factor_item and the factor always stay in
  // step.
  if (item < 0 || item >= static_cast<int>(kLabelSizeFactors.size())) return;
  s.label_window.factor_item = item;
  s.doc.overlays.labels.factor = kLabelSizeFactors[item];
  RedrawMap(s);
}

void SetLabelFixed(Session& s, bool on) {
  s.doc.overlays.labels.fixed = on;
  RedrawMap(s);
}

void SetLabelWhiteBack(Session& s, bool on) {
  s.doc.overlays.labels.white_back = on;
  RedrawMap(s);
}

void ChooseLabelColour(Session& s, UserDialogs& dialogs) {
  const auto colour = dialogs.ChooseColour(s.doc.overlays.labels.colour);
  // A cancelled colour dialog changes nothing and does not redraw.
  if (!colour) return;
  s.doc.overlays.labels.colour = *colour;
  RedrawMap(s);
}

void SaveLabels(Session& s, const Ports& ports) {
  LabelWindowState& w = s.label_window;
  // Saving ends placing, whether or not a file is chosen.
  w.placing = false;
  const auto path = ports.dialogs.ChooseSaveFile(kLabelFilter, LabelFolder(s).string(), false);
  if (path && !path->empty()) {
    // The path is remembered before writing, so a failed save still becomes what 再読込 reads.
    w.last_file = *path;
    if (const std::string error = WriteLabelFile(*path, s.doc.overlays.labels.rows); !error.empty())
      ports.dialogs.Refuse(error, "ラベルファイルの保存");
  }
  w.status = kLabelStatusPlace;
}

void ReadLabels(Session& s, const Ports& ports) {
  LabelWindowState& w = s.label_window;
  const auto path = ports.dialogs.ChooseOpenFile(kLabelFilter, LabelFolder(s).string());
  if (!path || path->empty()) return;
  w.last_file = *path;
  // With append on, the file's rows are added after the current ones; on failure the rows stay as
  // they were and the map is not redrawn.
  if (const std::string error = ReadLabelFile(*path, s.doc.overlays.labels.rows, w.append); !error.empty()) {
    ports.dialogs.Refuse(error, "ラベルファイルの読込");
    return;
  }
  // Reading replaces or extends the rows, so a pending move index may no longer name the same
  // label.
  w.moving = false;
  ShowLabels(s);
  w.append_enabled = w.save_enabled = true;
}

void ReReadLabels(Session& s, const Ports& ports) {
  LabelWindowState& w = s.label_window;
  // Set first, so the status shows it even when the re-read is refused or cancelled.
  w.status = kLabelStatusPressPlace;
  // Nothing to go back to: said before a question that could not be
  // carried out.
  if (w.last_file.empty()) {
    ports.dialogs.Refuse("ラベルファイルを再読込できません（まだラベルファイルを読込も保存もしていません）",
                         "ラベル再読込");
    return;
  }
  if (ports.dialogs.Ask("変更されたラベルを破棄してもとのラベルに戻しますか？", "ラベル再読込", Buttons::kOkCancel,
                        Icon::kQuestion) != Answer::kOk)
    return;
  // The current append setting applies here too: with it on, the file's rows are added after the
  // rows already in the table.
  if (const std::string error = ReadLabelFile(w.last_file, s.doc.overlays.labels.rows, w.append); !error.empty()) {
    ports.dialogs.Refuse(error, "ラベル再読込");
    return;
  }
  w.moving = false;
  RedrawMap(s);
}

void ShowDocumentLabels(Session& s) {
  LabelWindowState& w = s.label_window;
  const float factor = s.doc.overlays.labels.factor;
  // Matched by exact float equality; if no factor matches, factor_item keeps its earlier value.
  for (int i = 0; i < static_cast<int>(kLabelSizeFactors.size()); ++i)
    if (kLabelSizeFactors[i] == factor) w.factor_item = i;
  w.placing = w.moving = w.edit_current_cell = false;
  w.current_row = w.current_column = 0;
  w.status = kLabelStatusPlace;
  // Saving is only turned on here, never off, so an empty document leaves it as it was.
  if (!s.doc.overlays.labels.rows.empty()) w.save_enabled = true;
  // The label fault and whether it was told are cleared, so the new document's faults are told
  // afresh.
  s.label_fault.reset();
  s.label_fault_told.reset();
}

}  // namespace kartix
