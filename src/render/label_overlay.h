// The labels laid over the map: short texts pinned to map positions, kept
// exactly as typed or read and converted only when drawn.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/colour.h"

namespace kartix {

// One row of the label table: mark, x, y, text and size, in that order.
struct LabelRecord {
  std::string mark;  // the label is drawn only when this is not empty
  std::string x, y;  // map units, as decimal integers
  std::string text;
  std::string size;  // base size in points
  friend bool operator==(const LabelRecord&, const LabelRecord&) = default;
};

// The table's columns: 記号, X, Y, 文字, サイズ.
inline constexpr int kLabelXColumn = 1, kLabelYColumn = 2, kLabelTextColumn = 3, kLabelSizeColumn = 4;
inline constexpr int kLabelColumns = 5;

// The cells of a record by column.
inline std::string& LabelCell(LabelRecord& r, int column) {
  switch (column) {
    case kLabelXColumn:
      return r.x;
    case kLabelYColumn:
      return r.y;
    case kLabelTextColumn:
      return r.text;
    case kLabelSizeColumn:
      return r.size;
    default:
      return r.mark;
  }
}
inline const std::string& LabelCell(const LabelRecord& r, int column) {
  return LabelCell(const_cast<LabelRecord&>(r), column);
}
// The columns' captions in the label table.
inline constexpr std::array<const char*, kLabelColumns> kLabelColumnNames = {"マーク", "経度座標", "緯度座標", "ラベル",
                                                                             "サイズ"};

// The most labels the table holds: the table window shows them all, a row
// each, and stays quick to fill at this many.
inline constexpr std::size_t kMaxLabels = 10000;

// 文字サイズ's factors, held as the single-precision floats they are drawn with.
inline constexpr std::array<float, 6> kLabelSizeFactors = {0.8f, 0.9f, 1.0f, 1.2f, 1.5f, 2.0f};

struct LabelOverlay {
  bool shown = false;  // drawn only while shown; painting hides them
  std::vector<LabelRecord> rows;
  Colour colour = 0x00800000;  // navy
  float factor = 1.0f;         // 文字サイズ
  bool fixed = false;          // 固定: the size does not follow the picture's
  bool white_back = false;     // 白抜き: on white boxes
};

}  // namespace kartix
