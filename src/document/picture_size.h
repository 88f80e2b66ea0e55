// The sizes a picture can have: 600 / d x n pixels square, with n the size
// factor (1, 2 or the run's maximum magnification M) and d the reduction.
#pragma once

#include <optional>

namespace kartix {

inline constexpr int kReductions[3] = {1, 2, 5};
inline constexpr int kLargestMagnification = 5;

// The size factor of the map-size group's item 0, 1 or 2.
int SizeFactorOfItem(int item, int max_magnification);

struct SizeChoice {
  int size_factor, reduction;
};
// The size factor and reduction that give a picture `side` pixels square.
std::optional<SizeChoice> SizeChoiceFor(int side, int max_magnification);

}  // namespace kartix
