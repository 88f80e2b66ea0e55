// The data-map window's actions (統計地図): reading a table from a file or
// from the clipboard, choosing its columns, and the settings of the classes,
// colours and legend. A table with faults changes nothing on the map; every
// change that reaches the document redraws it.
#pragma once

#include <string>

#include "ports/ports.h"
#include "render/data_map_overlay.h"
#include "session/session.h"

namespace kartix {

inline constexpr const char* kTableFilter = "表のファイル (*.csv *.tsv *.txt)|*.csv *.tsv *.txt|すべて (*.*)|*.*";
// The source of a pasted table, where a file's name would be.
inline constexpr const char* kPastedSource = "貼り付け";

// ファイルを開く…: the open dialog, then the file read as a table.
void OpenDataMapTable(Session& session, const Ports& ports);
// 貼り付け: the clipboard's text read as a table.
void PasteDataMapTable(Session& session, Clipboard& clipboard);
// A table's bytes from `source`: kept, its header shown, and read with its
// first column as the keys and its second as the values. Only a table
// without faults reaches the map; otherwise every fault is listed and the
// map stays as it was.
void ReadDataMapText(Session& session, std::string text, const std::string& source);
// The key and value columns (from 1): the kept table read again.
void ChooseDataMapColumns(Session& session, int key, int value);

// The settings: each changes the document and redraws.
void SetDataMapShown(Session& session, bool on);  // 表示
void SetDataMapMethod(Session& session, ClassMethod method);
void SetDataMapClasses(Session& session, int classes);
// 区切り as typed: numbers by commas make manual classes, one more than the
// breaks; anything else is told and changes nothing.
void SetDataMapBreaks(Session& session, const std::string& text);
// The window's status line and whether it tells a fault (in red): breaks
// just typed that cannot be read come first, as the newest, then why the
// map cannot be classed, then the last news.
struct DataMapStatus {
  std::string text;
  bool fault = false;
};
DataMapStatus DataMapStatusLine(const DataMapWindowState& window);
void SetDataMapPalette(Session& session, const std::string& name);
void SetDataMapReversed(Session& session, bool on);  // 逆順
void ChooseDataMapNoDataColour(Session& session, UserDialogs& dialogs);
void SetDataMapHatch(Session& session, bool on);  // 斜線
void SetDataMapLegend(Session& session, LegendPlace place);
void SetDataMapTitle(Session& session, const std::string& title);
void SetDataMapUnit(Session& session, const std::string& unit);
void SetDataMapCounts(Session& session, bool on);  // 件数
// クリア: asks, then takes the table, its title and unit off the map; the
// classes, colours and legend place stay for the next table.
void ClearDataMap(Session& session, UserDialogs& dialogs);

// A document opened or made new: the window shows its data map, with no
// table of an earlier document at hand.
void ShowDocumentDataMap(Session& session);

}  // namespace kartix
