// The classes of a data map: breaks between them, the class of a value, and
// how many values each holds.
//
// Class i holds the values v with b(i−1) < v ≤ b(i); the first holds every
// value up to b(1), the minimum among them, and the last every value above
// b(n−1). When there are fewer classes than asked for, the legend shows
// what there is:
//   - quantile and jenks never make a class without values: where values are
//     few or tied (one value, all equal, fewer distinct values than classes),
//     the classes that would hold nothing are left out, so the map has fewer
//     classes and every legend row stands for some areas;
//   - equal keeps its equal widths: a range without values is a row of its
//     own with the count 0, showing the gap; all values equal make one class;
//   - manual keeps the user's breaks as they are, empty classes too, so that
//     maps drawn with the same breaks compare.
// Negative values need nothing of their own: the breaks are on the same line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kartix {

enum class ClassMethod {
  kQuantile,  // breaks at the k/n quantiles, interpolated linearly between order statistics
  kEqual,     // breaks at min + k·(max − min)/n
  kJenks,     // the least sum of squared deviations within the classes
  kManual,    // the user's breaks
};

inline constexpr int kFewestClasses = 2;
inline constexpr int kMostClasses = 9;
inline constexpr int kDefaultClasses = 5;

struct Classes {
  std::vector<double> breaks;  // b(1) < … < b(n−1)
  std::vector<int> counts;     // values in each class, one more than breaks
  double min = 0;
  double max = 0;

  int size() const { return static_cast<int>(counts.size()); }
};

// "quantile", "equal", "jenks", "manual", and back.
std::optional<ClassMethod> ClassMethodNamed(std::string_view name);
std::string_view ClassMethodName(ClassMethod method);

// Classes of `values` by `method` into `classes` classes (kFewestClasses to
// kMostClasses), `manual` holding the classes − 1 breaks of kManual. "" or
// why the classes cannot be made; `out` is changed only on success. Jenks
// takes time quadratic in the distinct values: a map's areas, a few
// thousand at most, take well under a second.
std::string Classify(const std::vector<double>& values, ClassMethod method, int classes,
                     const std::vector<double>& manual, Classes& out);

// Why breaks typed for manual classes cannot be the bounds of classes (one
// not a number, or not above the one before it); "" when they can.
std::string ManualBreaksFault(const std::vector<double>& manual);

// The class (from 0) of a value.
int ClassOf(const Classes& classes, double value);

}  // namespace kartix
