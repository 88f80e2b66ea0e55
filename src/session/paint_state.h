// Painting: the mode, the palette of the paint window, its counter, and the
// buttons that painting switches on and off in the paint, main and
// prefecture windows.
#pragma once

#include <array>

#include "engine/colour.h"

namespace kartix {

inline constexpr int kSwatchCount = 8;

struct PaintPalette {
  std::array<Colour, kSwatchCount> colours{};  // the swatches, filled at start from 標準
  int palette_item = 0;                        // 塗り色: 標準
  int selected = 0;                            // the swatch PaintAt uses
  bool swatch_chosen = false;                  // until a swatch is clicked none shows pressed
};

// Which buttons are enabled: each action of painting sets some of them.
struct PaintButtons {
  bool end = false;            // ペイント終了
  bool start_new = true;       // 新規ペイント
  bool resume = true;          // 追加ペイント
  bool save = false;           // 保存
  bool undo = false;           // 前に戻す
  bool main_paint = true;      // the main window's ﾍﾟｲﾝﾄ
  bool main_labels = true;     // the main window's ﾗﾍﾞﾙ
  bool main_centre = true;     // the main window's ＋
  bool settings_paint = true;  // the prefecture window's ペイント
  friend bool operator==(const PaintButtons&, const PaintButtons&) = default;
};

struct PaintState {
  bool mode = false;  // a press on the map paints
  PaintPalette palette;
  PaintButtons buttons;
  int counter = 0;  // shown: the count after the last paint click
  bool window_shown = false;

  // Painting stopped: clicks paint no more, and the buttons that start it
  // again are enabled.
  void Stop() {
    mode = false;
    buttons.main_centre = true;
    buttons.end = false;
    buttons.start_new = buttons.resume = buttons.save = true;
    buttons.settings_paint = buttons.main_paint = buttons.main_labels = true;
    buttons.undo = false;
  }
};

}  // namespace kartix
