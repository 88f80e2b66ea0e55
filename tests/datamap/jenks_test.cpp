#include "datamap/jenks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "datamap/classes.h"

namespace kartix {
namespace {

// The sum of squared deviations of each class from its own mean, two passes.
double WithinSquares(const std::vector<std::vector<double>>& groups) {
  double sum = 0;
  for (const std::vector<double>& g : groups) {
    double mean = 0;
    for (const double v : g) mean += v;
    mean /= g.size();
    for (const double v : g) sum += (v - mean) * (v - mean);
  }
  return sum;
}

// The slow twin: every way of cutting the sorted values into k runs, cuts
// only between different values (equal values share a class).
double BestBySearch(const std::vector<double>& sorted, int k) {
  const int n = static_cast<int>(sorted.size());
  double best = INFINITY;
  for (unsigned cuts = 0; cuts < (1u << (n - 1)); ++cuts) {
    if (std::popcount(cuts) != k - 1) continue;
    std::vector<std::vector<double>> groups(1);
    bool allowed = true;
    for (int i = 0; i < n; ++i) {
      if (i > 0 && (cuts >> (i - 1) & 1)) {
        allowed = allowed && sorted[i] != sorted[i - 1];
        groups.emplace_back();
      }
      groups.back().push_back(sorted[i]);
    }
    if (allowed) best = std::min(best, WithinSquares(groups));
  }
  return best;
}

TEST(Jenks, AsGoodAsEveryCutOfUpToTwelveValues) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + static_cast<int>(random() % 12);
    const int classes = 2 + static_cast<int>(random() % 8);
    std::vector<double> values;
    // Half the rounds draw from few integers, for ties.
    std::uniform_int_distribution<int> few(-5, 5);
    std::uniform_real_distribution<double> wide(-1000, 1000);
    for (int i = 0; i < n; ++i) values.push_back(round % 2 ? few(random) : wide(random));
    std::sort(values.begin(), values.end());
    std::vector<double> unique = values;
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    const int k = std::min<int>(classes, unique.size());

    const std::vector<double> breaks = JenksBreaks(values, classes);
    ASSERT_EQ(static_cast<int>(breaks.size()), k - 1) << "round " << round;
    Classes made;
    made.breaks = breaks;
    std::vector<std::vector<double>> groups(k);
    for (const double v : values) groups[ClassOf(made, v)].push_back(v);
    for (const auto& g : groups) ASSERT_FALSE(g.empty()) << "round " << round;
    const double best = BestBySearch(values, k);
    EXPECT_NEAR(WithinSquares(groups), best, 1e-9 * (1 + best)) << "round " << round;
  }
}

TEST(Jenks, LargeCloseValuesKeepTheirSquares) {
  // Sums of squares of values near 10^12 lose the unit differences between
  // them; the running mean keeps them.
  const double base = 1e12;
  const std::vector<double> values = {base + 1, base + 2, base + 3, base + 11, base + 12, base + 13};
  EXPECT_EQ(JenksBreaks(values, 2), std::vector<double>{base + 3});
}

}  // namespace
}  // namespace kartix
