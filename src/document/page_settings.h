// The print page (印刷レイアウト): the paper, its orientation and margins,
// the title, and the resolution of a page written as a picture. The map
// document keeps it; it does not change the map's own picture.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kartix {

enum class PaperSize { kA4, kA3, kB4, kB5 };

struct PaperMillimetres {
  int width, height;  // portrait
};
// ISO A4 and A3; B4 and B5 as Japan's printers and copiers have them (JIS).
PaperMillimetres PaperOf(PaperSize paper);
std::string_view PaperName(PaperSize paper);  // "A4"
std::optional<PaperSize> PaperNamed(std::string_view name);

inline constexpr int kLeastMargin = 5, kMostMargin = 50;  // millimetres
inline constexpr int kLeastDpi = 72, kMostDpi = 600;
// A title is one line above the map: longer ones only cost memory and time
// for letters cut off at the page's edge.
inline constexpr std::size_t kLongestTitle = 200;  // characters

struct PageSettings {
  PaperSize paper = PaperSize::kA4;
  bool landscape = false;
  int margin_mm = 15;
  std::string title;
  int dpi = 300;  // a page written as PNG, JPEG or BMP
  friend bool operator==(const PageSettings&, const PageSettings&) = default;
};

}  // namespace kartix
