/*
 * Tests for Classify, which splits a list of values into classes by one of four methods and fills
 * a Classes with its breaks, counts and range. It returns an empty string on success or a Japanese
 * reason on refusal. Shared expectations for the computed methods go through ExpectClasses. Manual
 * breaks, refusals, and the method names accepted by ClassMethodNamed are tested separately.
 */
#include "datamap/classes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kartix {
namespace {

// For k classes, breaks holds up to k-1 dividing values and counts holds one entry per class. Ties
// or gaps can leave fewer breaks than were asked for.
struct Case {
  const char* what;
  std::vector<double> values;
  int classes;
  std::vector<double> breaks;
  std::vector<int> counts;
};

// Breaks are compared within 1e-12 because quantile interpolation produces values such as 2.8 that
// a double cannot hold exactly. Counts are compared exactly. An ASSERT failure ends the remaining
// cases of the call.
void ExpectClasses(ClassMethod method, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Classes made;
    ASSERT_EQ(Classify(c.values, method, c.classes, {}, made), "") << c.what;
    ASSERT_EQ(made.breaks.size(), c.breaks.size()) << c.what;
    for (std::size_t i = 0; i < c.breaks.size(); ++i) EXPECT_NEAR(made.breaks[i], c.breaks[i], 1e-12) << c.what;
    EXPECT_EQ(made.counts, c.counts) << c.what;
  }
}

TEST(Classes, Quantiles) {
  // In "ten values", h = 1.8 lies between the sorted values 2 and 3, giving 2 + 0.8·(3 − 2) = 2.8.
  // Because a value equal to a break falls into the lower class, 1 and 2 make up the first class.
  ExpectClasses(ClassMethod::kQuantile,
                {
                    // h = 9·k/5: 1.8, 3.6, 5.4, 7.2 between the order statistics.
                    {"ten values", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, {2.8, 4.6, 6.4, 8.2}, {2, 2, 2, 2, 2}},
                    {"unsorted", {5, 1, 4, 2, 3}, 2, {3}, {3, 2}},
                    {"negative", {-10, -5, 0, 5, 10}, 4, {-5, 0, 5}, {2, 1, 1, 1}},
                    // Tied quantiles 1, 1, 1, 1.8: one break keeps the classes apart.
                    {"ties", {1, 1, 1, 1, 5}, 5, {1}, {4, 1}},
                    // 2.5, 5, 7.5: nothing lies between 2.5 and 7.5.
                    {"few values", {0, 10}, 4, {2.5}, {1, 1}},
                    {"one value", {7}, 5, {}, {1}},
                    {"all equal", {3, 3, 3}, 3, {}, {3}},
                    // The median is the top value itself, so nothing lies above it.
                    {"ties at the top", {0, 10, 10, 10, 10, 10}, 2, {}, {6}},
                });
}

TEST(Classes, EqualIntervals) {
  // Breaks are min + i·(max − min)/k, so {0, 10} with five classes gives 2, 4, 6, 8. In the last
  // case max − min exceeds the largest double, yet the expected break is 0, so the width must be
  // found without overflowing.
  ExpectClasses(ClassMethod::kEqual, {
                                         {"a gap stays a class", {0, 10}, 5, {2, 4, 6, 8}, {1, 0, 0, 0, 1}},
                                         // 5 is the first class's largest value: b(i−1) < v ≤ b(i).
                                         {"on a break", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, {5}, {6, 5}},
                                         {"negative", {-10, -2, 3, 10}, 4, {-5, 0, 5}, {1, 1, 1, 1}},
                                         {"one value", {7}, 5, {}, {1}},
                                         {"all equal", {3, 3, 3}, 5, {}, {3}},
                                         {"beyond double's range", {-1.5e308, 1.5e308}, 2, {0}, {1, 1}},
                                     });
}

TEST(Classes, NaturalBreaks) {
  // Natural breaks place cuts so that values within a class stay as close as possible to each
  // other. The number of classes is capped at the number of distinct values.
  ExpectClasses(ClassMethod::kJenks, {
                                         {"three groups", {1, 2, 3, 10, 11, 12, 20, 21, 22}, 3, {3, 12}, {3, 3, 3}},
                                         {"negative", {-5, -4, -3, 10, 11}, 2, {-3}, {3, 2}},
                                         // Three distinct values: three classes, however many were asked for.
                                         {"fewer distinct values", {1, 1, 1, 2, 2, 9}, 4, {1, 2}, {3, 2, 1}},
                                         {"one value", {4}, 5, {}, {1}},
                                         {"all equal", {2, 2, 2, 2}, 3, {}, {4}},
                                     });
}

TEST(Classes, ManualBreaksAsGiven) {
  Classes made;
  // With breaks 3 and 7, the values 1–3, 4–7 and 8–10 give counts 3, 4 and 3, each break belonging
  // to the lower class.
  ASSERT_EQ(Classify({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ClassMethod::kManual, 3, {3, 7}, made), "");
  EXPECT_EQ(made.counts, (std::vector<int>{3, 4, 3}));
  // Breaks beyond the values leave their classes empty, and kept.
  ASSERT_EQ(Classify({1, 2, 3}, ClassMethod::kManual, 3, {10, 20}, made), "");
  EXPECT_EQ(made.breaks, (std::vector<double>{10, 20}));
  EXPECT_EQ(made.counts, (std::vector<int>{3, 0, 0}));
  // min and max come from the values, not from breaks that lie beyond them.
  EXPECT_EQ(made.min, 1);
  EXPECT_EQ(made.max, 3);
}

TEST(Classes, Refusals) {
  const struct {
    // A valid class count is 2 to 9. Also refused are an empty list, a NaN value, the wrong number
    // of manual breaks, breaks that do not strictly increase, and an infinite break.
    std::vector<double> values;
    ClassMethod method;
    int classes;
    std::vector<double> manual;
    std::string why;
  } cases[] = {
      {{1, 2}, ClassMethod::kQuantile, 1, {}, "階級の数は 2〜9 です（1 が選ばれています）"},
      {{1, 2}, ClassMethod::kJenks, 10, {}, "階級の数は 2〜9 です（10 が選ばれています）"},
      {{}, ClassMethod::kEqual, 5, {}, "数値がありません"},
      {{1, NAN}, ClassMethod::kEqual, 5, {}, "数でない値があります"},
      {{1, 2}, ClassMethod::kManual, 4, {1, 2}, "4 階級の区切りは 3 個です（2 個あります）"},
      {{1, 2},
       ClassMethod::kManual,
       3,
       {2, 1.5},
       "区切りは小さい順に，同じ値を重ねずに並べてください（2 番目の 1.5 が 1 番目の 2 より大きくありません）"},
      {{1, 2},
       ClassMethod::kManual,
       3,
       {2, 2},
       "区切りは小さい順に，同じ値を重ねずに並べてください（2 番目の 2 が 1 番目の 2 より大きくありません）"},
      {{1, 2}, ClassMethod::kManual, 3, {1, INFINITY}, "区切りが数ではありません"},
  };
  for (const auto& c : cases) {
    Classes kept;
    // Presetting counts to {9} shows that a refused call leaves the output Classes untouched.
    kept.counts = {9};
    EXPECT_EQ(Classify(c.values, c.method, c.classes, c.manual, kept), c.why);
    EXPECT_EQ(kept.counts, std::vector<int>{9});
  }
}

TEST(Classes, MethodNames) {
  EXPECT_EQ(ClassMethodNamed("quantile"), ClassMethod::kQuantile);
  EXPECT_EQ(ClassMethodNamed("equal"), ClassMethod::kEqual);
  EXPECT_EQ(ClassMethodNamed("jenks"), ClassMethod::kJenks);
  EXPECT_EQ(ClassMethodNamed("manual"), ClassMethod::kManual);
  // Names are matched exactly, so a capitalised "Jenks" is refused.
  EXPECT_EQ(ClassMethodNamed("Jenks"), std::nullopt);
}

}  // namespace
}  // namespace kartix
