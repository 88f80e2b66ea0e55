// The seven palettes of the paint window's 塗り色 group, each eight colours
// from pale to dark (標準 aside).
#pragma once

#include <array>
#include <string_view>

#include "engine/colour.h"
#include "session/paint_state.h"

namespace kartix {

using SwatchColours = std::array<Colour, kSwatchCount>;

// Kept as its own constant so kPalettes' first entry can refer to it by name.
inline constexpr SwatchColours kStandardPalette = {0x00C0E474, 0x00FFFF00, 0x0000FF00, 0x00FF6F6F,
                                                   0x0000FFFF, 0x008080FF, 0x00FF00FF, 0x001828EF};

// One item of the 塗り色 group, holding the caption it shows and its eight swatch colours.
struct Palette {
  std::string_view caption;
  SwatchColours colours;
};

// The array position is the group's item index, so 標準 comes first as item 0, which is the default
// palette_item in PaintPalette. Every palette holds exactly kSwatchCount colours, one for each
// swatch.
inline constexpr std::array<Palette, 7> kPalettes = {{
    {"標準", kStandardPalette},
    {"赤色系", {0x00E1E1FF, 0x00CACAFF, 0x00AAAAFF, 0x008080FF, 0x006666FF, 0x003737FF, 0x001E0DEA, 0x00160AB6}},
    {"紫色系", {0x00FFE8FF, 0x00FFD9FF, 0x00FFB5FF, 0x00FF95FF, 0x00FF75FF, 0x00FF3EFF, 0x00BF00BF, 0x007D007D}},
    {"緑色系", {0x00E8FFDF, 0x00BEFFA6, 0x009CFF77, 0x0077FF44, 0x0046FF00, 0x003DDB00, 0x00299700, 0x001B6000}},
    {"青色系", {0x00FFE1E1, 0x00FFC8C8, 0x00FFB0B0, 0x00FF9797, 0x00FF7D7D, 0x00FF6262, 0x00FF4242, 0x00DD0000}},
    {"水色系", {0x00FFFFE1, 0x00FFFFBB, 0x00FFFF8C, 0x00FFFF4A, 0x00FBFB00, 0x00CECE00, 0x00A2A200, 0x00737300}},
    {"黄色系", {0x00E1FFFF, 0x00B9FFFF, 0x0080FFFF, 0x0055FFFF, 0x001AFFFF, 0x0000FBFB, 0x0000D5D5, 0x0000AEAE}},
}};

}  // namespace kartix
