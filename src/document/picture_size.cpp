/*
 * Finds the size factor and reduction that give a picture side by trying every pair.
 */
#include "document/picture_size.h"

#include "engine/view_window.h"

namespace kartix {

// Item 0 and any negative item give 1, item 1 gives 2, and any higher item gives the run's
// maximum.
int SizeFactorOfItem(int item, int max_magnification) { return item <= 0 ? 1 : item == 1 ? 2 : max_magnification; }

std::optional<SizeChoice> SizeChoiceFor(int side, int max_magnification) {
  for (int d : kReductions)
    for (int item = 0; item < 3; ++item) {
      const int n = SizeFactorOfItem(item, max_magnification);
      // Divides before multiplying: with a base of 600, d 5 and n 2 give 120 * 2 = 240; the first
      // match in reduction order wins.
      if (kBaseSide / d * n == side) return SizeChoice{n, d};
    }
  return std::nullopt;
}

}  // namespace kartix
