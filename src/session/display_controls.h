// The option controls of the main window: the four colour groups and the
// check boxes. Each handler changes what its control governs, then redraws.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

struct ColourItem {
  std::string_view caption;
  std::optional<Colour> colour;  // none for "その他", which asks
};

std::string_view ColourGroupCaption(ColourGroup group);
const std::array<ColourItem, 4>& ColourGroupItems(ColourGroup group);

// A new item selected in a colour group. "その他" opens the shared colour
// dialog on the colour last confirmed in it; a cancel gives item 0's colour
// while "その他" stays selected.
void SelectColourItem(Session& session, ColourGroup group, int item, UserDialogs& dialogs);

enum class Option {
  kBorders,          // 都府県界--- (enables 点線)
  kDotted,           // 点線
  kLakes,            // 湖沼
  kSmallIslands,     // 小島
  kFourIslandsOnly,  // 四島のみ
  kCentreMark,       // 中心
  kGraticule,        // 経緯度線 (enables １度ごと)
  kOneDegree,        // １度ごと
  kScaleBar,         // 尺度
  kDataCredit,       // 出典表示
};

bool OptionValue(const Session& session, Option option);
void SetOption(Session& session, Option option, bool on);

// A document opened: the colour groups, the boxes' enabling and the map
// size group show it (その他 for a colour no item has).
void ShowDocumentControls(Session& session);

}  // namespace kartix
