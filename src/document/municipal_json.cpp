/*
 * Writes a municipal overlay as one JSON object and reads it back through the Reader's field
 * table. Codes are written as five-digit strings, the ward mode and line style as names, and the
 * border colour as #RRGGBB. Reading sets only the fields the file gives and leaves the others as
 * the overlay held them. The first bad value stops the reading with its line and column.
 */
#include "document/municipal_json.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kartix {

namespace {

// More than the map's municipalities and wards.
constexpr std::size_t kMostChosen = 4000;

// One table serves both directions: writing maps a value to its name, and reading maps a name back
// to its value.
constexpr std::array<std::pair<WardBorders, const char*>, 3> kWardNames{
    {{WardBorders::kShown, "shown"}, {WardBorders::kFaint, "faint"}, {WardBorders::kHidden, "hidden"}}};

// Zero padding to five digits is what lets the reader's string range check pass the code again:
// 1100 becomes "01100".
std::string FiveDigits(int code) {
  char text[8];
  std::snprintf(text, sizeof text, "%05d", code);
  return text;
}

}  // namespace

Json MunicipalJson(const MunicipalOverlay& m) {
  Json chosen = Json::array();
  for (const int code : m.selection) chosen.push_back(FiveDigits(code));
  // A value the table lacks is written as "shown".
  const char* wards = "shown";
  for (const auto& [value, name] : kWardNames)
    if (value == m.wards) wards = name;
  return {{"borders", m.borders},    {"border", Hex(m.border)},      {"style", m.dotted ? "dotted" : "solid"},
          {"wards", wards},          {"merge_wards", m.merge_wards}, {"municipalities", chosen},
          {"area_only", m.area_only}};
}

void ReadMunicipal(Reader& r, const Json& j, const JsonPath& path, MunicipalOverlay& m) {
  // Builds a field reader bound to one bool of the overlay, so each flag entry stays one short
  // line.
  const auto flag = [&r](bool& out) { return [&r, &out](const Json& v, const JsonPath& p) { r.Bool(v, p, out); }; };
  r.Object(
      j, path,
      std::vector<Field>{{"borders", flag(m.borders)},
                         {"border", [&](const Json& v, const JsonPath& p) { r.ColourValue(v, p, m.border); }},
                         {"style",
                          [&](const Json& v, const JsonPath& p) {
                            std::string style;
                            r.Text(v, p, style);
                            // Stopping here after a failed Text keeps an empty style from being
                            // checked against the two names.
                            if (r.Failed()) return;
                            if (style != "solid" && style != "dotted") return r.Fail(p, "\"solid\" か \"dotted\"");
                            m.dotted = style == "dotted";
                          }},
                         {"wards",
                          [&](const Json& v, const JsonPath& p) {
                            std::string name;
                            r.Text(v, p, name);
                            if (r.Failed()) return;
                            const auto* found = std::find_if(kWardNames.begin(), kWardNames.end(),
                                                             [&](const auto& w) { return name == w.second; });
                            if (found == kWardNames.end()) return r.Fail(p, "\"shown\"，\"faint\" か \"hidden\"");
                            m.wards = found->first;
                          }},
                         {"merge_wards", flag(m.merge_wards)},
                         {"municipalities",
                          [&](const Json& v, const JsonPath& p) {
                            r.Array(v, p, kMostChosen, "市区町村", [&](const Json& code, const JsonPath& at) {
                              std::string text;
                              r.Text(code, at, text);
                              if (r.Failed()) return;
                              const bool digits = text.size() == 5 && std::all_of(text.begin(), text.end(), [](char c) {
                                                    return c >= '0' && c <= '9';
                                                  });
                              // With exactly five digits, comparing strings orders them as
                              // numbers: "00999" is refused and "13208" passes. std::stoi then
                              // drops the leading zero, so "01100" becomes 1100.
                              if (!digits || text < "01000" || text > "47999")
                                return r.Fail(at, "5 桁の市区町村コード（\"13208\" など）");
                              m.selection.push_back(std::stoi(text));
                            });
                            // Kept ascending, each once, as the window makes them.
                            std::sort(m.selection.begin(), m.selection.end());
                            m.selection.erase(std::unique(m.selection.begin(), m.selection.end()), m.selection.end());
                          }},
                         {"area_only", flag(m.area_only)}});
}

}  // namespace kartix
