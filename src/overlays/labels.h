// The label table and its window's actions: placing a label with a press on
// the map, moving and deleting one, clearing the table, the size and colour
// options, and reading and saving label files.
#pragma once

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// 位置指定: the next press on the map places a label; labels are shown.
void ArmLabelPlacement(Session& session);
// The press: a new row at the pressed point, its text cell current for
// typing. Not drawn until the next redraw (typically 表示). A full table
// (kMaxLabels) takes no more: it says so.
void PlaceLabel(Session& session, const Ports& ports, PixelPoint p);

// このラベルを移動します: the next press moves the row there. A row that is
// not a label is not moved.
void ArmLabelMove(Session& session, int row);
void MoveLabelTo(Session& session, PixelPoint p);

// このラベルを削除します: asks, naming the label's text, then removes it.
void DeleteLabel(Session& session, int row, UserDialogs& dialogs);
// クリア: asks, then empties the table.
void ClearLabels(Session& session, UserDialogs& dialogs);

// A cell typed in the grid; rows that are not labels take nothing.
void SetLabelCell(Session& session, int row, int column, const std::string& text);

// The options: each redraws.
void SetLabelFactor(Session& session, int item);
void SetLabelFixed(Session& session, bool on);
void SetLabelWhiteBack(Session& session, bool on);
void ChooseLabelColour(Session& session, UserDialogs& dialogs);

// 保存, 読込 and 再読込, through the Label folder under the start-up folder.
void SaveLabels(Session& session, const Ports& ports);
void ReadLabels(Session& session, const Ports& ports);
void ReReadLabels(Session& session, const Ports& ports);

std::filesystem::path LabelFolder(const Session& session);

// A document opened: the window shows its labels and options, no label
// waiting to be placed or moved.
void ShowDocumentLabels(Session& session);

}  // namespace kartix
