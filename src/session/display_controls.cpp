/*
 * Links the main window's colour groups and check boxes to the document's display options, then
 * redraws. Two tables of member pointers turn a ColourGroup or Option into the DisplayOptions
 * field it governs, so their order must match those enums. SelectColourItem and SetOption write
 * the document from a control. ShowDocumentControls does the reverse after a document opens,
 * working out each group's item and the boxes' enabling from the options.
 */
#include "session/display_controls.h"

#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {

namespace {

// Three fixed colours and a last item with no colour, which makes SelectColourItem open the colour
// dialog.
constexpr std::array<ColourItem, 4> kWaterItems{
    {{"水色", 0x00FFFF00}, {"青", 0x00FF0000}, {"白", 0x00FFFFFF}, {"その他", std::nullopt}}};
constexpr std::array<ColourItem, 4> kLandItems{
    {{"白", 0x00FFFFFF}, {"黄", 0x0000FFFF}, {"緑", 0x00008000}, {"その他", std::nullopt}}};
constexpr std::array<ColourItem, 4> kCoastItems{
    {{"黒", 0x00000000}, {"赤", 0x000000FF}, {"青", 0x00FF0000}, {"その他", std::nullopt}}};
constexpr std::array<ColourItem, 4> kBorderItems{
    {{"黒", 0x00000000}, {"灰色", 0x00808080}, {"青", 0x00FF0000}, {"その他", std::nullopt}}};

// By ColourGroup and by Option.
constexpr Colour DisplayOptions::*kColours[] = {&DisplayOptions::water, &DisplayOptions::land, &DisplayOptions::coast,
                                                &DisplayOptions::border};
// Indexed by static_cast<int>(Option); a new option needs its field inserted at its enum position.
constexpr bool DisplayOptions::*kOptions[] = {&DisplayOptions::borders,
                                              &DisplayOptions::dotted,
                                              &DisplayOptions::lakes,
                                              &DisplayOptions::small_islands,
                                              &DisplayOptions::four_islands_only,
                                              &DisplayOptions::centre_mark,
                                              &DisplayOptions::graticule,
                                              &DisplayOptions::one_degree,
                                              &DisplayOptions::scale_bar,
                                              &DisplayOptions::data_credit};

}  // namespace

// Indexed by the enum value with no range check, in ColourGroup's order.
std::string_view ColourGroupCaption(ColourGroup group) {
  constexpr std::string_view kCaptions[] = {"水面", "陸地", "海岸線", "都府県界"};
  return kCaptions[static_cast<int>(group)];
}

// kBorder, and any value outside the first three cases, ends at the border items.
const std::array<ColourItem, 4>& ColourGroupItems(ColourGroup group) {
  switch (group) {
    case ColourGroup::kWater:
      return kWaterItems;
    case ColourGroup::kLand:
      return kLandItems;
    case ColourGroup::kCoast:
      return kCoastItems;
    case ColourGroup::kBorder:
      break;
  }
  return kBorderItems;
}

void SelectColourItem(Session& session, ColourGroup group, int item, UserDialogs& dialogs) {
  const auto& items = ColourGroupItems(group);
  // An out-of-range item changes nothing and does not redraw.
  if (item < 0 || item >= static_cast<int>(items.size())) return;
  // The item is stored before its colour is settled, so a cancelled dialog still leaves その他
  // selected.
  session.controls.colour_items[static_cast<int>(group)] = item;
  Colour& colour = session.doc.options.*kColours[static_cast<int>(group)];
  if (items[item].colour) {
    colour = *items[item].colour;
  } else if (auto chosen = dialogs.ChooseColour(session.controls.colour_dialog)) {
    colour = session.controls.colour_dialog = *chosen;
  } else {
    // Cancelled: the group falls back to its item 0 colour.
    colour = *items[0].colour;
  }
  RedrawMap(session);
}

bool OptionValue(const Session& session, Option option) {
  return session.doc.options.*kOptions[static_cast<int>(option)];
}

void SetOption(Session& session, Option option, bool on) {
  session.doc.options.*kOptions[static_cast<int>(option)] = on;
  // 点線 and １度ごと only mean something beside their main box; their own
  // check marks stay as they are.
  if (option == Option::kBorders) session.controls.dotted_enabled = on;
  // Dotted borders and painting do not go together: checking 点線 stops
  // painting, so that unchecking it leaves painting ready to start again.
  if (option == Option::kDotted && on && session.paint.mode) session.paint.Stop();
  // Unlike 点線, １度ごと's enabling does not depend on any other box.
  if (option == Option::kGraticule) session.controls.one_degree_enabled = on;
  RedrawMap(session);
}

void ShowDocumentControls(Session& s) {
  MainControls& c = s.controls;
  // Each group shows the first of its three fixed items whose colour matches the document's, or
  // その他. In the second case the dialog is moved to that colour so that opening it starts from the
  // colour in use.
  for (int g = 0; g < 4; ++g) {
    const Colour colour = s.doc.options.*kColours[g];
    const auto& items = ColourGroupItems(static_cast<ColourGroup>(g));
    c.colour_items[g] = 3;  // その他
    for (int i = 0; i < 3; ++i)
      if (items[i].colour == colour) c.colour_items[g] = i;
    if (c.colour_items[g] == 3) c.colour_dialog = colour;
  }
  // The borders box is disabled while highlights cover the area only, and 点線 then needs both that
  // and borders on.
  c.borders_enabled = !s.doc.overlays.highlights.area_only;
  c.dotted_enabled = s.doc.options.borders && c.borders_enabled;
  c.one_degree_enabled = s.doc.options.graticule;
  const int n = s.doc.size.size_factor, m = s.doc.size.max_magnification;
  // Size factor 1 gives item 0 and 2 gives item 1; any other factor gives item 2.
  c.size_item = n == 1 ? 0 : n == 2 ? 1 : 2;
  c.size_items = MapSizeItemTexts(m, s.doc.size.reduction);
  // Scrolls to the middle: item 2 with m = 4 gives 900, the first two items give 300, the same
  // formula SetMapSize uses.
  c.scroll_x = c.scroll_y = c.size_item == 2 ? m * 300 - 300 : 300;
}

}  // namespace kartix
