#pragma once

#include <string_view>

namespace kartix {

// The source credit drawn at the top left of every map. The shipped map data
// was made from these sources; a change of sources changes this line.
inline constexpr std::string_view kDataCredit = "出典：国土数値情報（国土交通省）・GSHHG を加工";

}  // namespace kartix
