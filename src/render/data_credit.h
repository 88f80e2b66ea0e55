// The credit of the map data, drawn at the top left of every map picture of
// at least 240 pixels while 出典表示 is checked.
#pragma once

#include <string_view>

#include "engine/map_canvas.h"
#include "engine/view_window.h"

namespace kartix {

// The shipped map data was made from these sources; a change of sources
// changes this line. The windows show it in two lines, split at "・".
inline constexpr std::string_view kDataCredit = "出典：国土数値情報（国土交通省）・GSHHG を加工";

void DrawDataCredit(MapCanvas& canvas, const PictureSize& size, Colour water);

// The first row below the credit, for what stands at the picture's top.
int DataCreditBottom(MapCanvas& canvas, const PictureSize& size);

}  // namespace kartix
