// What the municipal window (市区町村) holds: the prefecture whose list it
// shows, the search text, whether a press on the map chooses the
// municipality under it (市区町村選択), and why the municipal map could not
// be read, told once.
#pragma once

#include <string>

namespace kartix {

// The prefecture chooser's first item: every prefecture.
inline constexpr int kAllPrefectures = -1;

struct MunicipalWindowState {
  // The list's prefecture: each time the window opens or is raised over a
  // map centred on land, the prefecture there, until the user chooses one;
  // 東京都 before that.
  int prefecture = 12;
  bool prefecture_chosen = false;
  std::string search;
  bool picking = false;  // 市区町村選択
  std::string status;    // what the last action did, or why the map cannot be read
  bool fault_told = false;
};

}  // namespace kartix
