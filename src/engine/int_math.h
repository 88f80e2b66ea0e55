// Integer helpers shared by the scan converters. Products of two
// coordinate differences can reach 2^66, so they are formed in 128 bits.
#pragma once

#include <cstdint>

namespace kartix {

using Wide = __int128;

constexpr Wide CeilDivWide(Wide a, Wide b) {
  const Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

constexpr std::int64_t ClampWide(Wide v, std::int64_t lo, std::int64_t hi) {
  return v < lo ? lo : (v > hi ? hi : static_cast<std::int64_t>(v));
}

}  // namespace kartix
