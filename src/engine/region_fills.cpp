#include "engine/region_fills.h"

#include <algorithm>
#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/flood_fill.h"
#include "engine/pixel_fill.h"
#include "engine/row_halves.h"

namespace kartix {

namespace {

// The end of the run of `value` that starts at `begin`.
const Pixel* RunEnd(const Pixel* begin, const Pixel* end, Pixel value) {
  const Pixel* p = begin + 1;
#if defined(__SSE2__)
  // The sea and the land are long runs: four pixels at a time.
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  while (end - p >= 4 &&
         _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), v)) == 0xFFFF)
    p += 4;
#endif
  while (p < end && *p == value) ++p;
  return p;
}

}  // namespace

void RegionFills::ScanRows(const Raster& raster, int top, int bottom, BandRuns& band) {
  band.runs.clear();
  band.run_rows.clear();
  band.row_starts.clear();
  const int width = raster.Width();
  for (int y = top; y < bottom; ++y) {
    band.row_starts.push_back(static_cast<std::uint32_t>(band.runs.size()));
    const Pixel* row = raster.Row(y);
    for (const Pixel* p = row; p < row + width;) {
      const Pixel* e = RunEnd(p, row + width, *p);
      band.runs.push_back(
          {static_cast<int>(p - row), static_cast<int>(e - row), *p, static_cast<int>(band.runs.size())});
      band.run_rows.push_back(y);
      p = e;
    }
  }
}

// The upper half's runs become the raster's; the lower half's follow them,
// renumbered.
void RegionFills::FindRuns(const Raster& raster) {
  now_.width = raster.Width();
  now_.height = raster.Height();
  InRowHalves(now_.width, 0, now_.height,
              [&](int half, int top, int bottom) { ScanRows(raster, top, bottom, halves_[half]); });
  now_.runs.swap(halves_[0].runs);
  now_.run_rows.swap(halves_[0].run_rows);
  now_.row_runs.swap(halves_[0].row_starts);
  const BandRuns& lower = halves_[1];
  const auto upper = static_cast<std::uint32_t>(now_.runs.size());
  for (Run run : lower.runs) {
    run.region += static_cast<int>(upper);
    now_.runs.push_back(run);
  }
  now_.run_rows.insert(now_.run_rows.end(), lower.run_rows.begin(), lower.run_rows.end());
  for (const std::uint32_t start : lower.row_starts) now_.row_runs.push_back(start + upper);
  now_.row_runs.push_back(static_cast<std::uint32_t>(now_.runs.size()));
}

// Runs of one colour that overlap in neighbouring rows are one region:
// joined through their lowest run, then numbered in run order.
void RegionFills::FindRegions() {
  auto root = [&](int r) {
    while (now_.runs[r].region != r) r = now_.runs[r].region = now_.runs[now_.runs[r].region].region;
    return r;
  };
  for (int y = 1; y < now_.height; ++y) {
    // Both rows are covered by their runs: walking them side by side meets
    // every overlapping pair.
    std::uint32_t a = now_.row_runs[y - 1], b = now_.row_runs[y];
    const std::uint32_t a_end = now_.row_runs[y], b_end = now_.row_runs[y + 1];
    while (a < a_end && b < b_end) {
      if (now_.runs[a].pixel == now_.runs[b].pixel) {
        const int ra = root(static_cast<int>(a)), rb = root(static_cast<int>(b));
        if (ra != rb) now_.runs[std::max(ra, rb)].region = std::min(ra, rb);
      }
      const int ea = now_.runs[a].x1, eb = now_.runs[b].x1;
      if (ea <= eb) ++a;
      if (eb <= ea) ++b;
    }
  }
  // Every run's root comes before it: in run order, one step from the run
  // it joins reaches it. Regions are numbered as their roots come, held as
  // ~number until every run has its own.
  for (Run& run : now_.runs) run.region = now_.runs[run.region].region;
  now_.regions.clear();
  now_.region_runs.assign(1, 0);
  for (std::size_t r = 0; r < now_.runs.size(); ++r) {
    Run& run = now_.runs[r];
    if (run.region != static_cast<int>(r)) {
      run.region = now_.runs[run.region].region;
      continue;
    }
    run.region = ~static_cast<int>(now_.regions.size());
    now_.regions.push_back({run.pixel, run.pixel, static_cast<int>(now_.regions.size()), false});
    now_.region_runs.push_back(0);
  }
  for (Run& run : now_.runs) {
    run.region = ~run.region;
    ++now_.region_runs[run.region + 1];
  }
  for (std::size_t i = 1; i < now_.region_runs.size(); ++i) now_.region_runs[i] += now_.region_runs[i - 1];
  now_.by_region.resize(now_.runs.size());
  std::vector<std::uint32_t> next(now_.region_runs.begin(), now_.region_runs.end() - 1);
  for (std::size_t r = 0; r < now_.runs.size(); ++r)
    now_.by_region[next[now_.runs[r].region]++] = static_cast<std::uint32_t>(r);
  now_.neighbours.resize(now_.regions.size());
  for (std::vector<int>& n : now_.neighbours) n.clear();
  now_.neighbours_listed.assign(now_.regions.size(), 0);
}

// Whether every run of row y still holds its pixel from end to end.
bool RegionFills::Labelling::RowHolds(const Pixel* row, int y) const {
  for (std::uint32_t i = row_runs[y]; i < row_runs[y + 1]; ++i) {
    const Run& run = runs[i];
    if (row[run.x0] != run.pixel || RunEnd(row + run.x0, row + run.x1, run.pixel) != row + run.x1) return false;
  }
  return true;
}

// Whether every row of the raster holds the labelling's runs: then the
// raster is the one it was found on, and so are its regions.
bool RegionFills::Holds(const Labelling& l, const Raster& raster) {
  if (!l.whole || l.width != raster.Width() || l.height != raster.Height()) return false;
  // A row either half finds changed ends both.
  std::atomic<bool> changed = false;
  InRowHalves(raster.Width(), 0, raster.Height(), [&](int, int top, int bottom) {
    for (int y = top; y < bottom && !changed.load(std::memory_order_relaxed); ++y)
      if (!l.RowHolds(raster.Row(y), y)) changed = true;
  });
  return !changed;
}

// The labelling the last redraw found is looked at first: while pictures
// come in turn, the one before; while they are the same, the last.
RegionFills::Found RegionFills::FoundOn(const Raster& raster) const {
  const Found first = last_found_ == Found::kBefore ? Found::kBefore : Found::kNow;
  const Found second = first == Found::kNow ? Found::kBefore : Found::kNow;
  auto labelling = [&](Found f) -> const Labelling& { return f == Found::kNow ? now_ : before_; };
  if (Holds(labelling(first), raster)) return first;
  if (Holds(labelling(second), raster)) return second;
  return Found::kNeither;
}

// The regions as the raster has them, before any fill.
void RegionFills::ForgetFills() {
  for (std::size_t r = 0; r < now_.regions.size(); ++r) {
    Region& region = now_.regions[r];
    region.colour = region.original;
    region.parent = static_cast<int>(r);
    region.neighbours_known = false;
  }
  neighbours_.resize(now_.regions.size());
  for (std::vector<int>& n : neighbours_) n.clear();
  seen_.assign(now_.regions.size(), 0);
  listed_.assign(now_.regions.size(), 0);
  summaries_.resize(now_.regions.size());
  for (ColourSummary& summary : summaries_) {
    summary.at = 0;
    summary.colours.clear();
  }
  tick_ = 0;
  changes_ = 1;
}

int RegionFills::RegionAt(int x, int y) const {
  const auto first = now_.runs.begin() + now_.row_runs[y], last = now_.runs.begin() + now_.row_runs[y + 1];
  const auto after = std::upper_bound(first, last, x, [](int v, const Run& r) { return v < r.x0; });
  return std::prev(after)->region;
}

int RegionFills::Find(int region) {
  while (now_.regions[region].parent != region)
    region = now_.regions[region].parent = now_.regions[now_.regions[region].parent].parent;
  return region;
}

// The regions beside a set. A set whose neighbours are not known yet is a
// single region: joins happen only to sets whose neighbours are known.
const std::vector<int>& RegionFills::Neighbours(int set) {
  if (now_.regions[set].neighbours_known) return neighbours_[set];
  if (!now_.neighbours_listed[set]) {
    const std::uint32_t tick = ++tick_;
    std::vector<int>& found = now_.neighbours[set];
    found.clear();  // of a listing cut short by running out of memory
    auto list = [&](std::uint32_t run) {
      const int r = now_.runs[run].region;
      if (r != set && listed_[r] != tick) {
        listed_[r] = tick;
        found.push_back(r);
      }
    };
    for (std::uint32_t i = now_.region_runs[set]; i < now_.region_runs[set + 1]; ++i) {
      const std::uint32_t run = now_.by_region[i];
      const int y = now_.run_rows[run], x0 = now_.runs[run].x0, x1 = now_.runs[run].x1;
      if (run > now_.row_runs[y]) list(run - 1);
      if (run + 1 < now_.row_runs[y + 1]) list(run + 1);
      for (const int row : {y - 1, y + 1}) {
        if (row < 0 || row >= now_.height) continue;
        // The runs of that row that reach under or over this one.
        const auto last = now_.runs.begin() + now_.row_runs[row + 1];
        auto it = std::upper_bound(now_.runs.begin() + now_.row_runs[row], last, x0,
                                   [](int v, const Run& r) { return v < r.x1; });
        for (; it != last && it->x0 < x1; ++it) list(static_cast<std::uint32_t>(it - now_.runs.begin()));
      }
    }
    now_.neighbours_listed[set] = 1;
  }
  // A copy: joins change the set's list, never the region's.
  now_.regions[set].neighbours_known = true;
  neighbours_[set] = now_.neighbours[set];
  return neighbours_[set];
}

// The set takes the colour; when fills follow, it joins the neighbours of
// that colour (none of which touch each other: two sets of one colour that
// touch are already one), and its list of neighbours becomes theirs and its
// own, each set once.
void RegionFills::Recolour(int set, Pixel colour, bool later_fills) {
  if (now_.regions[set].colour == colour) return;
  now_.regions[set].colour = colour;
  ++changes_;
  if (!later_fills) return;
  // Fills in turn on one region (the sea, in colours turn about) find its
  // neighbours' colours as the last look at them left them.
  ColourSummary& summary = summaries_[set];
  if (summary.at == changes_ - 1 &&
      std::find(summary.colours.begin(), summary.colours.end(), colour) == summary.colours.end()) {
    summary.at = changes_;
    return;
  }
  work_ = Neighbours(set);
  std::vector<int> kept;
  const std::uint32_t tick = ++tick_;
  seen_[set] = tick;
  for (std::size_t i = 0; i < work_.size(); ++i) {
    const int other = Find(work_[i]);
    if (seen_[other] == tick) continue;
    seen_[other] = tick;
    if (now_.regions[other].colour != colour) {
      kept.push_back(other);
      continue;
    }
    for (const int r : Neighbours(other)) {
      const int s = Find(r);
      if (seen_[s] != tick) work_.push_back(s);
    }
    now_.regions[other].parent = set;
    neighbours_[other] = {};
  }
  neighbours_[set] = std::move(kept);
  Summarise(set);
}

// The distinct colours of a set's neighbours, while they are few.
void RegionFills::Summarise(int set) {
  constexpr std::size_t kMostColours = 8;
  ColourSummary& summary = summaries_[set];
  summary.colours.clear();
  summary.at = 0;
  for (const int n : neighbours_[set]) {
    const Pixel c = now_.regions[n].colour;
    if (std::find(summary.colours.begin(), summary.colours.end(), c) != summary.colours.end()) continue;
    if (summary.colours.size() == kMostColours) return;
    summary.colours.push_back(c);
  }
  summary.at = changes_;
}

void RegionFills::WriteColours(Raster& raster) {
  for (int r = 0; r < static_cast<int>(now_.regions.size()); ++r) now_.regions[r].colour = now_.regions[Find(r)].colour;
  InRowHalves(now_.width, 0, now_.height, [&](int, int top, int bottom) {
    for (std::uint32_t i = now_.row_runs[top]; i < now_.row_runs[bottom]; ++i) {
      const Run& run = now_.runs[i];
      const Pixel colour = now_.regions[run.region].colour;
      if (colour == run.pixel) continue;
      Pixel* row = raster.Row(now_.run_rows[i]);
      FillPixels(row + run.x0, row + run.x1, colour);
    }
  });
}

void RegionFills::Apply(Raster& raster, std::span<const PixelFill> fills) {
  // One fill needs no regions.
  if (fills.size() <= 1) {
    for (const PixelFill& f : fills) FloodFill(raster, f.at.x, f.at.y, f.colour);
    return;
  }
  const Found found = FoundOn(raster);
  last_found_ = found;
  if (found != Found::kNow) std::swap(now_, before_);
  if (found == Found::kNeither) {
    // In place of the older labelling.
    now_.whole = false;
    FindRuns(raster);
    FindRegions();
    now_.whole = true;
  }
  ForgetFills();
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const PixelPoint at = fills[i].at;
    if (!raster.Contains(at.x, at.y)) continue;
    Recolour(Find(RegionAt(at.x, at.y)), ToPixel(fills[i].colour), i + 1 < fills.size());
  }
  WriteColours(raster);
}

}  // namespace kartix
