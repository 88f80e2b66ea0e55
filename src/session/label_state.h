// The label window's state: its modes, its options, the file it last read
// or saved, and its status line.
#pragma once

#include <filesystem>
#include <string>

namespace kartix {

// The status line's texts.
inline constexpr const char* kLabelStatusPlace = "ラベルの位置を指定してください";
inline constexpr const char* kLabelStatusWrite = "ラベルを記入";
inline constexpr const char* kLabelStatusMoveTo = "移動先をクリックしてください";
inline constexpr const char* kLabelStatusMoved = "移動しました";
inline constexpr const char* kLabelStatusPressPlace = "位置指定ボタンをクリック";

struct LabelWindowState {
  std::string status = kLabelStatusPlace;
  bool placing = false;  // the next press on the map places a label
  bool moving = false;   // the next press moves row_to_move there
  int row_to_move = 0;
  int current_row = 0, current_column = 0;  // the grid's current cell
  // A label was just placed: the window opens its text cell for typing.
  bool edit_current_cell = false;
  std::string default_size = "8";   // 既定文字サイズ, copied into new labels
  int factor_item = 2;              // 文字サイズ: ×1.0
  bool append = false;              // 追加読込
  bool append_enabled = false;      // once a file has been read
  bool save_enabled = false;        // once placement was armed or a file read
  std::filesystem::path last_file;  // read or saved last, for 再読込
};

}  // namespace kartix
