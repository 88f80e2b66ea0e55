// The label window's state.
#pragma once

#include <string>

namespace kartix {

inline constexpr const char* kLabelStatusPlace = "ラベルの位置を指定してください";

struct LabelWindowState {
  std::string status = kLabelStatusPlace;
};

}  // namespace kartix
