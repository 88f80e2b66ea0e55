// A table of values from any bytes: a table or the reasons there is none,
// never both; a table's areas are all different and its values finite; the
// classes of its values hold each value once, in increasing breaks, with a
// legend row each.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "datamap/classes.h"
#include "datamap/legend.h"
#include "datamap/value_table.h"
#include "text/shift_jis.h"

using namespace kartix;

namespace {

// Enough of the municipal table for codes, names, 郡 and designated cities.
constexpr std::string_view kNames =
    "code\tprefecture\tcounty_or_city\tname\tfirst\tcount\n"
    "01101\t北海道\t札幌市\t中央区\t0\t1\n"
    "01102\t北海道\t札幌市\t北区\t1\t1\n"
    "01403\t北海道\t古宇郡\t泊村\t2\t1\n"
    "01696\t北海道\t国後郡\t泊村\t3\t1\n"
    "\t北海道\t\t所属未定地\t4\t1\n"
    "13101\t東京都\t\t千代田区\t5\t1\n"
    "13117\t東京都\t\t北区\t6\t1\n"
    "13206\t東京都\t\t府中市\t7\t1\n"
    "14101\t神奈川県\t横浜市\t鶴見区\t8\t1\n"
    "34208\t広島県\t\t府中市\t9\t1\n";

// Both statics are built on the first call and reused for every input; a non-empty message from
// ParseMunicipalNames means the built-in table was refused, which aborts.
const MunicipalResolver& Resolver() {
  static const MunicipalNames names = [] {
    MunicipalNames n;
    if (!ParseMunicipalNames(kNames, n).empty()) std::abort();
    return n;
  }();
  static const MunicipalResolver resolver(names);
  return resolver;
}

void CheckClasses(const std::vector<double>& values, ClassMethod method, const std::vector<double>& manual) {
  Classes classes;
  // Classify returns an empty string on success. Only manual breaks may be refused; quantile,
  // equal and Jenks must classify any non-empty values.
  if (!Classify(values, method, kDefaultClasses, manual, classes).empty()) {
    if (method != ClassMethod::kManual) std::abort();  // any values classify
    return;
  }
  // Breaks must rise strictly; the negated comparison also aborts on NaN, which compares false
  // either way.
  for (std::size_t i = 1; i < classes.breaks.size(); ++i)
    if (!(classes.breaks[i] > classes.breaks[i - 1])) std::abort();
  int total = 0;
  for (const int c : classes.counts) total += c;
  // The counts add up to the number of values, so every value falls in exactly one class.
  if (total != static_cast<int>(values.size()) || classes.size() > kDefaultClasses) std::abort();
  for (const double v : values)
    if (ClassOf(classes, v) >= classes.size()) std::abort();
  // Equal-width classes and manual breaks may leave a class empty; quantile and Jenks may not.
  if (method != ClassMethod::kManual && method != ClassMethod::kEqual)
    for (const int c : classes.counts)
      if (c == 0) std::abort();  // no empty class
  const std::vector<LegendRow> legend = LegendRows(classes);
  if (static_cast<int>(legend.size()) != classes.size()) std::abort();
  for (const LegendRow& row : legend)
    if (row.text.empty() || !IsUtf8(row.text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const WardMode mode : {WardMode::kSeparate, WardMode::kMerged}) {
    ValueTableOptions options;
    options.municipal = &Resolver();
    options.wards = mode;
    const ValueTableResult result = ReadValueTable(bytes, options);
    // Booleans add as 0 or 1, so a table that also has row faults gives 2 and aborts, and a result
    // with nothing gives 0.
    const int outcomes = result.table.has_value() + !result.failure.empty() + !result.row_faults.empty();
    if (outcomes != 1) std::abort();
    if (!IsUtf8(result.failure)) std::abort();
    for (const std::string& fault : result.row_faults)
      if (!IsUtf8(fault) || fault.find(" 行目: ") == std::string::npos) std::abort();
    if (!result.table) continue;
    std::set<MapArea> areas;
    int line = 1;
    for (const ValueRow& r : result.table->rows) {
      if (!areas.insert(r.area).second || r.area.level != result.table->level || r.line <= line) std::abort();
      if (r.value && !std::isfinite(*r.value)) std::abort();
      line = r.line;
    }
    const std::vector<double> values = result.table->Values();
    if (values.empty()) std::abort();
    for (const ClassMethod method : {ClassMethod::kQuantile, ClassMethod::kEqual, ClassMethod::kJenks})
      CheckClasses(values, method, {});
    // Breaks around the first value and up to the last: first 5 and last 9 give 4, 5, 6, 9. With
    // first 5 and last 3 they are 4, 5, 6, 3, which do not rise, and the refusal is accepted for
    // kManual.
    CheckClasses(values, ClassMethod::kManual, {values.front() - 1, values.front(), values.front() + 1, values.back()});
  }
  return 0;
}
