#include "datamap/jenks.h"

#include <algorithm>
#include <limits>

namespace kartix {

std::vector<double> JenksBreaks(const std::vector<double>& sorted, int classes) {
  // The distinct values with how often each occurs.
  std::vector<double> x;
  std::vector<double> weight;
  for (const double v : sorted) {
    if (x.empty() || v != x.back()) {
      x.push_back(v);
      weight.push_back(0);
    }
    ++weight.back();
  }
  const int n = static_cast<int>(x.size());
  const int k = std::min(classes, n);
  if (k < 2) return {};

  // cost[c][j]: the least sum for x[0..j] in c + 1 classes; start[c][j]: where
  // the last of them starts.
  // In long double: squares of values near the largest double stay finite.
  constexpr long double kInfinite = std::numeric_limits<long double>::infinity();
  std::vector<std::vector<long double>> cost(k, std::vector<long double>(n, kInfinite));
  std::vector<std::vector<int>> start(k, std::vector<int>(n, 0));
  for (int j = 0; j < n; ++j) {
    // The class x[i..j], grown downwards with a weighted running mean: the
    // sum of squares stays exact where the values are large and close.
    long double w = 0, mean = 0, squares = 0;
    for (int i = j; i >= 0; --i) {
      w += weight[i];
      const long double delta = x[i] - mean;
      mean += delta * weight[i] / w;
      squares += weight[i] * delta * (x[i] - mean);
      if (i == 0) cost[0][j] = squares;
      for (int c = 1; c < k && c <= i; ++c) {
        const long double total = cost[c - 1][i - 1] + squares;
        if (total < cost[c][j]) {
          cost[c][j] = total;
          start[c][j] = i;
        }
      }
    }
  }
  std::vector<double> breaks(k - 1);
  int end = n - 1;
  for (int c = k - 1; c >= 1; --c) {
    const int first = start[c][end];
    breaks[c - 1] = x[first - 1];
    end = first - 1;
  }
  return breaks;
}

}  // namespace kartix
