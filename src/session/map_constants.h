// The readouts of the map-constants window: nineteen rows of caption and
// text, in the window's order.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kartix {

enum class Constant {
  kMapSize,  // 地図サイズ
  kAspect,   // 幅高比
  kCentreLongitude,
  kCentreLatitude,
  kTopDistance,
  kMiddleDistance,
  kBottomDistance,
  kSideDistance,
  kPixelWidth,
  kPixelHeight,
  kOriginX,
  kOriginY,
  kCentreX,
  kCentreY,
  kMapHeight,
  kMapWidth,
  kScaleBarX,
  kScaleBarY,
  kScaleBarLength,
};
inline constexpr int kConstantCount = 19;

struct ConstantRow {
  std::string_view caption;
  std::string text;
};

class MapConstants {
 public:
  MapConstants();
  const std::array<ConstantRow, kConstantCount>& Rows() const { return rows_; }
  const std::string& Text(Constant c) const { return rows_[static_cast<int>(c)].text; }
  void Set(Constant c, std::string text) { rows_[static_cast<int>(c)].text = std::move(text); }

 private:
  std::array<ConstantRow, kConstantCount> rows_;
};

}  // namespace kartix
