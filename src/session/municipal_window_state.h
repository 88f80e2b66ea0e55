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
  int prefecture = 12;  // 東京都, whose list a first look expects
  std::string search;
  bool picking = false;  // 市区町村選択
  std::string status;    // what the last action did, or why the map cannot be read
  bool fault_told = false;
};

}  // namespace kartix
