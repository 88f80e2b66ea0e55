/*
 * Matches one kartix-render option and its value against the data-map options and stores the value
 * in the DataMapOptions or in the overlay. It returns false only for an option it does not know,
 * so the caller can go on to its other options. A known option with a bad value still returns
 * true, with why set to the text the caller shows.
 */
#include "cli/data_map_options.h"

#include <charconv>

#include "cli/colour_option.h"
#include "datamap/breaks_text.h"

namespace kartix {

bool ParseDataMapOption(const std::string& a, const std::string& v, DataMapOptions& o, DataMapOverlay& map,
                        std::string& why) {
  if (a == "--choropleth") {
    o.table = v;
    // Only --choropleth turns the data map on; the other options only set how it looks.
    map.shown = true;
  } else if (a == "--key") {
    o.key = ColumnChoice::FromText(v);
  } else if (a == "--value") {
    o.value = ColumnChoice::FromText(v);
  } else if (a == "--classes") {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a number, so "5x" fails on its trailing text, and it must lie
    // between kFewestClasses and kMostClasses.
    if (ec != std::errc() || p != v.data() + v.size() || n < kFewestClasses || n > kMostClasses)
      why = "2 to 9";
    else
      map.classes = n;
  } else if (a == "--method") {
    if (const auto method = ClassMethodNamed(v))
      map.method = *method;
    else
      why = "quantile, equal, jenks or manual";
  } else if (a == "--breaks") {
    // N breaks make N+1 classes, e.g. 3 breaks give 4; accepted breaks also set the method to
    // manual and the class count to match.
    if (!ReadBreaks(v, map.manual_breaks) || map.manual_breaks.size() + 1 > kMostClasses)
      why = "at most 8 numbers by commas, ascending";
    else
      map.method = ClassMethod::kManual, map.classes = static_cast<int>(map.manual_breaks.size()) + 1;
  } else if (a == "--palette") {
    if (FindPalette(v))
      map.palette = v;
    else
      why = "a ColorBrewer scheme such as Blues, YlOrRd, RdBu or Set2";
  } else if (a == "--no-data-colour") {
    if (!ParseColour(v, map.no_data)) why = "a colour is 0xBBGGRR in hex";
  } else if (a == "--legend") {
    if (const auto place = LegendPlaceNamed(v))
      map.legend = *place;
    else
      why = "auto, lower-right, lower-left, upper-right, upper-left or none";
  } else if (a == "--legend-title") {
    map.title = v;
  } else if (a == "--legend-unit") {
    map.unit = v;
  } else {
    return false;
  }
  return true;
}

}  // namespace kartix
