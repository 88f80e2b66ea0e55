/*
 * Splits a column's values into classes for a data map. Classify checks the class count, the
 * values and any manual breaks before any work, sorts a copy, makes breaks by quantile, equal
 * interval, Jenks or the given list, then counts the values per class through ClassOf. Quantile
 * and equal interval drop breaks that would leave a class empty, so fewer than classes − 1 breaks
 * can come out. The method names read and written here are the words quantile, equal, jenks and
 * manual.
 */
#include "datamap/classes.h"

#include <algorithm>
#include <cmath>

#include "datamap/breaks_text.h"
#include "datamap/jenks.h"
#include "datamap/number_format.h"

namespace kartix {

namespace {

// The type-7 quantile: at h = (m − 1)·p between the order statistics
// x[⌊h⌋] and x[⌊h⌋ + 1], linearly.
double Quantile(const std::vector<double>& sorted, double p) {
  // `sorted` must be non-empty. For {1,2,3,4} and p = 0.5: h = 1.5, low = 1, result 2 + 0.5·(3 −
  // 2) = 2.5.
  const double h = (sorted.size() - 1) * p;
  const std::size_t low = static_cast<std::size_t>(std::floor(h));
  // At p = 1, or with a single value, there is no upper neighbour.
  if (low + 1 >= sorted.size()) return sorted.back();
  // In long double, as for equal intervals.
  const long double a = sorted[low];
  return static_cast<double>(a + (h - low) * (sorted[low + 1] - a));
}

// The breaks that have values on both sides and some since the break kept
// before: tied or crowded quantiles leave no empty class.
std::vector<double> BreaksBetweenValues(const std::vector<double>& sorted, const std::vector<double>& breaks) {
  std::vector<double> kept;
  for (const double b : breaks) {
    const double below = kept.empty() ? -INFINITY : kept.back();
    // True when some value lies in (below, b].
    const bool some_since =
        std::upper_bound(sorted.begin(), sorted.end(), below) != std::upper_bound(sorted.begin(), sorted.end(), b);
    // For {1,1,1,5} in 4 classes the quantiles are 1, 1 and 2: the second 1 is no higher than the
    // kept 1, and no value lies in (1, 2], so only 1 is kept.
    if (b > below && some_since && b < sorted.back()) kept.push_back(b);
  }
  return kept;
}

// A manual list needs exactly classes − 1 breaks before its order is checked.
std::string ManualBreaksCountFault(const std::vector<double>& manual, int classes) {
  if (static_cast<int>(manual.size()) != classes - 1)
    return std::to_string(classes) + " 階級の区切りは " + std::to_string(classes - 1) + " 個です（" +
           std::to_string(manual.size()) + " 個あります）";
  return ManualBreaksFault(manual);
}

}  // namespace

// An empty list passes. Breaks are numbered from 1 in the message.
std::string ManualBreaksFault(const std::vector<double>& manual) {
  for (std::size_t i = 0; i < manual.size(); ++i) {
    if (!std::isfinite(manual[i])) return "区切りが数ではありません";
    if (i > 0 && !(manual[i] > manual[i - 1]))
      return "区切りは小さい順に，同じ値を重ねずに並べてください（" + std::to_string(i + 1) + " 番目の " +
             BreaksText({manual[i]}) + " が " + std::to_string(i) + " 番目の " + BreaksText({manual[i - 1]}) +
             " より大きくありません）";
  }
  return {};
}

std::optional<ClassMethod> ClassMethodNamed(std::string_view name) {
  if (name == "quantile") return ClassMethod::kQuantile;
  if (name == "equal") return ClassMethod::kEqual;
  if (name == "jenks") return ClassMethod::kJenks;
  if (name == "manual") return ClassMethod::kManual;
  return std::nullopt;
}

std::string_view ClassMethodName(ClassMethod method) {
  switch (method) {
    case ClassMethod::kQuantile:
      return "quantile";
    case ClassMethod::kEqual:
      return "equal";
    case ClassMethod::kJenks:
      return "jenks";
    case ClassMethod::kManual:
      return "manual";
  }
  // Reached only for a value outside the enumerators.
  return "quantile";
}

std::string Classify(const std::vector<double>& values, ClassMethod method, int classes,
                     const std::vector<double>& manual, Classes& out) {
  if (classes < kFewestClasses || classes > kMostClasses)
    return "階級の数は " + std::to_string(kFewestClasses) + "〜" + std::to_string(kMostClasses) + " です（" +
           std::to_string(classes) + " が選ばれています）";
  if (values.empty()) return "数値がありません";
  for (const double v : values)
    if (!std::isfinite(v)) return "数でない値があります";
  // A bad manual list is reported before any sorting.
  if (method == ClassMethod::kManual)
    if (const std::string fault = ManualBreaksCountFault(manual, classes); !fault.empty()) return fault;

  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  Classes made;
  made.min = sorted.front();
  made.max = sorted.back();
  switch (method) {
    case ClassMethod::kQuantile: {
      std::vector<double> breaks;
      for (int k = 1; k < classes; ++k) breaks.push_back(Quantile(sorted, static_cast<double>(k) / classes));
      made.breaks = BreaksBetweenValues(sorted, breaks);
      break;
    }
    case ClassMethod::kEqual: {
      // In long double: max − min of two finite doubles may be beyond double.
      const long double width = (static_cast<long double>(made.max) - made.min) / classes;
      for (int k = 1; k < classes; ++k) {
        const double b = static_cast<double>(made.min + k * width);
        // Equal values, or a range so narrow that breaks round together.
        if (b > made.min && b < made.max && (made.breaks.empty() || b > made.breaks.back())) made.breaks.push_back(b);
      }
      break;
    }
    case ClassMethod::kJenks:
      made.breaks = JenksBreaks(sorted, classes);
      break;
    case ClassMethod::kManual:
      // Manual breaks stand as given, so a class may hold no values.
      made.breaks = manual;
      break;
  }
  // One count more than breaks: n breaks bound n + 1 classes.
  made.counts.assign(made.breaks.size() + 1, 0);
  for (const double v : sorted) ++made.counts[ClassOf(made, v)];
  out = std::move(made);
  return {};
}

// lower_bound finds the first break not below the value, so a value equal to a break falls in the
// class below it: with breaks 2.5, 5, 7.5 the value 5 gives class 1 and 5.1 gives class 2.
int ClassOf(const Classes& classes, double value) {
  return static_cast<int>(std::lower_bound(classes.breaks.begin(), classes.breaks.end(), value) -
                          classes.breaks.begin());
}

}  // namespace kartix
