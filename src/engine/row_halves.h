// Work over a large raster's rows in two halves at once, the lower half on a
// thread of its own: reading or writing tens of megabytes of pixels is what
// a second core speeds up. The halves meet on a band boundary of the raster,
// so each half keeps to bands of its own.
#pragma once

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "engine/raster.h"

namespace kartix {

// Calls work(half, top, bottom) for rows [top, mid) as half 0 and [mid,
// bottom) as half 1, at once where they are many pixels, else one after the
// other; work must then be safe to run on the two halves together. An
// exception from either half reaches the caller once both have ended.
// Below `worth_a_thread` pixels, starting a thread costs more than it saves
// (the default is for work of a memory pass per pixel).
template <typename Work>
void InRowHalves(int width, int top, int bottom, Work&& work, long long worth_a_thread = 1 << 20) {
  const int mid = std::clamp((top + (bottom - top) / 2) / Raster::kBandRows * Raster::kBandRows, top, bottom);
  if (static_cast<long long>(width) * (bottom - top) < worth_a_thread || mid == top || mid == bottom) {
    work(0, top, mid);
    work(1, mid, bottom);
    return;
  }
  std::exception_ptr lower_failed;
  std::thread lower;
  try {
    lower = std::thread([&] {
      try {
        work(1, mid, bottom);
      } catch (...) {
        lower_failed = std::current_exception();
      }
    });
  } catch (const std::system_error&) {  // no thread to be had: one half after the other
    work(0, top, mid);
    work(1, mid, bottom);
    return;
  }
  try {
    work(0, top, mid);
  } catch (...) {
    lower.join();
    throw;
  }
  lower.join();
  if (lower_failed) std::rethrow_exception(lower_failed);
}

}  // namespace kartix
