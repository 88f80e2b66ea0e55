/*
 * Turns the data map's overlay into the JSON a map document holds, and reads it back through the
 * shared Reader. DataMapJson writes the settings and then one object per value. ReadDataMap
 * registers one handler per member, and each handler writes straight into the overlay; reading
 * stops at the Reader's first failure. Two checks wait until the whole object has been read: that
 * each area appears once, and that every row of a municipal map has a code. They depend on
 * "level", which may sit anywhere among the members.
 */
#include "document/data_map_json.h"

#include <set>

#include "engine/prefectures.h"
#include "municipal/local_codes.h"

namespace kartix {

namespace {

// A whole number as one ("5224614", not "5224614.0"), as the table had it.
Json NumberJson(double v) {
  // Whole numbers of size below 9.0e15 lie under 2^53, where every integer is exact as a double,
  // so the cast loses nothing. 5224614.0 becomes the integer 5224614, while 2.5 or 1e20 stay
  // doubles.
  if (std::trunc(v) == v && std::abs(v) < 9.0e15) return static_cast<std::int64_t>(v);
  return v;
}

}  // namespace

Json DataMapJson(const DataMapOverlay& m) {
  Json values = Json::array();
  for (const DataMapValue& v : m.values) {
    Json row = {{"key", v.key},
                {"prefecture", std::string(PrefectureName(v.prefecture))},
                {"value", v.value ? NumberJson(*v.value) : Json(nullptr)}};
    // The code is written only for a municipal map, and ReadDataMap then requires it of every row.
    if (m.municipal) row["municipality"] = FiveDigitCode(v.municipality);
    values.push_back(std::move(row));
  }
  return {{"shown", m.shown},
          {"level", m.municipal ? "municipality" : "prefecture"},
          {"source", m.source},
          {"key_column", m.key_column},
          {"value_column", m.value_column},
          {"method", std::string(ClassMethodName(m.method))},
          {"classes", m.classes},
          {"breaks",
           [&] {
             Json breaks = Json::array();
             // Manual breaks go through NumberJson too, so a break of 100.0 is written as 100.
             for (double b : m.manual_breaks) breaks.push_back(NumberJson(b));
             return breaks;
           }()},
          {"palette", m.palette},
          {"reversed", m.reversed},
          {"no_data_colour", Hex(m.no_data)},
          {"hatch_no_data", m.hatch_no_data},
          {"legend", std::string(LegendPlaceName(m.legend))},
          {"title", m.title},
          {"unit", m.unit},
          {"counts", m.counts},
          {"values", values}};
}

void ReadDataMap(Reader& r, const Json& j, const JsonPath& path, DataMapOverlay& m) {
  // Factories for handlers: text(m.title) yields a handler that reads a string into m.title, so
  // each plain member takes one line in the field list.
  const auto text = [&r](std::string& out) {
    return [&r, &out](const Json& v, const JsonPath& p) { r.Text(v, p, out); };
  };
  const auto flag = [&r](bool& out) { return [&r, &out](const Json& v, const JsonPath& p) { r.Bool(v, p, out); }; };
  // Filled in step with m.values, so rows[i] is where value i sat in the file and a later
  // duplicate fault can point at that row.
  std::vector<JsonPath> rows;  // each value's place, for its faults
  r.Object(j, path,
           std::vector<Field>{
               {"shown", flag(m.shown)},
               {"level",
                [&](const Json& v, const JsonPath& p) {
                  std::string level;
                  r.Text(v, p, level);
                  if (r.Failed()) return;
                  // Only these two words are taken; any other string fails at this member and
                  // leaves m.municipal as it was.
                  if (level != "prefecture" && level != "municipality")
                    return r.Fail(p, "\"prefecture\" か \"municipality\"");
                  m.municipal = level == "municipality";
                }},
               {"source", text(m.source)},
               {"key_column", text(m.key_column)},
               {"value_column", text(m.value_column)},
               {"method",
                [&](const Json& v, const JsonPath& p) {
                  std::string name;
                  r.Text(v, p, name);
                  if (r.Failed()) return;
                  const auto method = ClassMethodNamed(name);
                  if (!method) return r.Fail(p, "\"quantile\"，\"equal\"，\"jenks\" か \"manual\"");
                  m.method = *method;
                }},
               {"classes",
                [&](const Json& v, const JsonPath& p) {
                  // Seeded with the current count and held by Integer to kFewestClasses through
                  // kMostClasses, so the narrowing cast back to int is exact.
                  std::int64_t n = m.classes;
                  r.Integer(v, p, kFewestClasses, kMostClasses, n);
                  m.classes = static_cast<int>(n);
                }},
               {"breaks",
                [&](const Json& v, const JsonPath& p) {
                  // k classes have k − 1 inner boundaries, so at most kMostClasses − 1 breaks are
                  // taken, each appended in the order read.
                  r.Array(v, p, kMostClasses - 1, "階級の境", [&](const Json& b, const JsonPath& at) {
                    double value = 0;
                    r.Number(b, at, value);
                    m.manual_breaks.push_back(value);
                  });
                }},
               {"palette",
                [&](const Json& v, const JsonPath& p) {
                  r.Text(v, p, m.palette);
                  if (!r.Failed() && !FindPalette(m.palette)) r.Fail(p, "配色の名前（\"Blues\" など）");
                }},
               {"reversed", flag(m.reversed)},
               {"no_data_colour", [&](const Json& v, const JsonPath& p) { r.ColourValue(v, p, m.no_data); }},
               {"hatch_no_data", flag(m.hatch_no_data)},
               {"legend",
                [&](const Json& v, const JsonPath& p) {
                  std::string name;
                  r.Text(v, p, name);
                  if (r.Failed()) return;
                  const auto place = LegendPlaceNamed(name);
                  if (!place)
                    return r.Fail(
                        p, "\"auto\"，\"lower-right\"，\"lower-left\"，\"upper-right\"，\"upper-left\" か \"none\"");
                  m.legend = *place;
                }},
               {"title", text(m.title)},
               {"unit", text(m.unit)},
               {"counts", flag(m.counts)},
               {"values", [&](const Json& v, const JsonPath& p) {
                  r.Array(v, p, kMaxDataMapValues, "地域の値", [&](const Json& row, const JsonPath& at) {
                    DataMapValue value;
                    std::string name;
                    r.Object(row, at,
                             std::vector<Field>{{"key", text(value.key)},
                                                {"prefecture", text(name)},
                                                {"municipality",
                                                 [&](const Json& c, const JsonPath& q) {
                                                   std::string code;
                                                   r.Text(c, q, code);
                                                   if (r.Failed()) return;
                                                   const LocalCode read = ReadLocalCode(code);
                                                   // Both tests must pass: ReadLocalCode must find a
                                                   // code, and the text must be exactly five
                                                   // characters, so text it accepts at another length
                                                   // is still refused.
                                                   if (code.size() != 5 || read.kind != LocalCode::Kind::kCode)
                                                     return r.Fail(q, "5 桁の市区町村コード（\"13208\" など）");
                                                   value.municipality = read.code;
                                                 }},
                                                {"value", [&](const Json& n, const JsonPath& q) {
                                                   // A null leaves value.value empty, the table's
                                                   // no-data mark; any other non-number fails in
                                                   // Number.
                                                   if (n.is_null()) return;
                                                   double number = 0;
                                                   r.Number(n, q, number);
                                                   value.value = number;
                                                 }}});
                    // A failed cell stops this row before the prefecture is looked up, so only its
                    // first fault is reported.
                    if (r.Failed()) return;
                    const auto index = PrefectureIndex(name);
                    // The fault points at this row's "prefecture" member rather than at the row as
                    // a whole.
                    if (!index) return r.Fail(At(at, std::string("prefecture")), "都道府県名（\"長崎県\" など）");
                    value.prefecture = *index;
                    rows.push_back(at);
                    m.values.push_back(std::move(value));
                  });
                }}});
  if (r.Failed()) return;
  // Each area once: a prefecture in a table of prefectures, a municipality
  // in a table of municipalities.
  std::set<int> seen;
  for (std::size_t i = 0; i < m.values.size(); ++i) {
    const DataMapValue& v = m.values[i];
    // A row with no "municipality" member keeps the code 0, which a municipal map refuses.
    if (m.municipal && v.municipality == 0) return r.Fail(At(rows[i], std::string("municipality")), "市区町村コード");
    // Keyed by code in a municipal map and by prefecture index otherwise. insert returns false on
    // a repeat, so two rows for "13208" fail at the second with "13208 の値が 2 度あります", and reading
    // stops there.
    if (!seen.insert(m.municipal ? v.municipality : v.prefecture).second)
      return r.FailWith(rows[i],
                        (m.municipal ? FiveDigitCode(v.municipality) : std::string(PrefectureName(v.prefecture))) +
                            " の値が 2 度あります");
  }
}

}  // namespace kartix
