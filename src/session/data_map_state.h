// The data-map window's state (統計地図): the table as read or pasted, kept
// so that choosing other columns reads it again, the faults of the last
// reading, and the status line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kartix {

struct DataMapWindowState {
  // The table's bytes as the file or the clipboard had them. Empty when the
  // document's values came with the document: its file is not at hand then.
  std::string text;
  std::string source;                    // the file's name, or 貼り付け
  std::filesystem::path folder;          // where ファイルを開く… opens next
  std::vector<std::string> header;       // the table's header cells, for the column choosers
  int key_column = 1, value_column = 2;  // from 1
  std::vector<std::string> faults;       // every fault of the last reading, in the order of the lines
  std::string status;                    // what the last action did
  std::string fault;                     // why the last redraw could not colour the map ("" when it could)
  std::string breaks_text;               // 区切り as typed
  std::string breaks_fault;              // why the 区切り typed were not taken ("" when they were)
};

}  // namespace kartix
