#include "engine/region_fills.h"

#include <algorithm>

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
  width_ = raster.Width();
  height_ = raster.Height();
  InRowHalves(width_, 0, height_, [&](int half, int top, int bottom) { ScanRows(raster, top, bottom, halves_[half]); });
  runs_.swap(halves_[0].runs);
  run_rows_.swap(halves_[0].run_rows);
  row_runs_.swap(halves_[0].row_starts);
  const BandRuns& lower = halves_[1];
  const auto upper = static_cast<std::uint32_t>(runs_.size());
  for (Run run : lower.runs) {
    run.region += static_cast<int>(upper);
    runs_.push_back(run);
  }
  run_rows_.insert(run_rows_.end(), lower.run_rows.begin(), lower.run_rows.end());
  for (const std::uint32_t start : lower.row_starts) row_runs_.push_back(start + upper);
  row_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

// Runs of one colour that overlap in neighbouring rows are one region:
// joined through their lowest run, then numbered in run order.
void RegionFills::FindRegions() {
  auto root = [&](int r) {
    while (runs_[r].region != r) r = runs_[r].region = runs_[runs_[r].region].region;
    return r;
  };
  for (int y = 1; y < height_; ++y) {
    // Both rows are covered by their runs: walking them side by side meets
    // every overlapping pair.
    std::uint32_t a = row_runs_[y - 1], b = row_runs_[y];
    const std::uint32_t a_end = row_runs_[y], b_end = row_runs_[y + 1];
    while (a < a_end && b < b_end) {
      if (runs_[a].pixel == runs_[b].pixel) {
        const int ra = root(static_cast<int>(a)), rb = root(static_cast<int>(b));
        if (ra != rb) runs_[std::max(ra, rb)].region = std::min(ra, rb);
      }
      const int ea = runs_[a].x1, eb = runs_[b].x1;
      if (ea <= eb) ++a;
      if (eb <= ea) ++b;
    }
  }
  // Every run's root comes before it: in run order, one step from the run
  // it joins reaches it. Regions are numbered as their roots come, held as
  // ~number until every run has its own.
  for (Run& run : runs_) run.region = runs_[run.region].region;
  regions_.clear();
  region_runs_.assign(1, 0);
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    Run& run = runs_[r];
    if (run.region != static_cast<int>(r)) {
      run.region = runs_[run.region].region;
      continue;
    }
    run.region = ~static_cast<int>(regions_.size());
    regions_.push_back({run.pixel, run.pixel, static_cast<int>(regions_.size()), false});
    region_runs_.push_back(0);
  }
  for (Run& run : runs_) {
    run.region = ~run.region;
    ++region_runs_[run.region + 1];
  }
  for (std::size_t i = 1; i < region_runs_.size(); ++i) region_runs_[i] += region_runs_[i - 1];
  by_region_.resize(runs_.size());
  std::vector<std::uint32_t> next(region_runs_.begin(), region_runs_.end() - 1);
  for (std::size_t r = 0; r < runs_.size(); ++r) by_region_[next[runs_[r].region]++] = static_cast<std::uint32_t>(r);
  neighbours_.assign(regions_.size(), {});
  seen_.assign(regions_.size(), 0);
  listed_.assign(regions_.size(), 0);
  summaries_.assign(regions_.size(), {});
  tick_ = 0;
  changes_ = 1;
}

int RegionFills::RegionAt(int x, int y) const {
  const auto first = runs_.begin() + row_runs_[y], last = runs_.begin() + row_runs_[y + 1];
  const auto after = std::upper_bound(first, last, x, [](int v, const Run& r) { return v < r.x0; });
  return std::prev(after)->region;
}

int RegionFills::Find(int region) {
  while (regions_[region].parent != region) region = regions_[region].parent = regions_[regions_[region].parent].parent;
  return region;
}

// The regions beside a set. A set whose neighbours are not known yet is a
// single region: joins happen only to sets whose neighbours are known.
const std::vector<int>& RegionFills::Neighbours(int set) {
  if (regions_[set].neighbours_known) return neighbours_[set];
  const std::uint32_t tick = ++tick_;
  std::vector<int> found;
  auto list = [&](std::uint32_t run) {
    const int r = runs_[run].region;
    if (r != set && listed_[r] != tick) {
      listed_[r] = tick;
      found.push_back(r);
    }
  };
  for (std::uint32_t i = region_runs_[set]; i < region_runs_[set + 1]; ++i) {
    const std::uint32_t run = by_region_[i];
    const int y = run_rows_[run], x0 = runs_[run].x0, x1 = runs_[run].x1;
    if (run > row_runs_[y]) list(run - 1);
    if (run + 1 < row_runs_[y + 1]) list(run + 1);
    for (const int row : {y - 1, y + 1}) {
      if (row < 0 || row >= height_) continue;
      // The runs of that row that reach under or over this one.
      const auto last = runs_.begin() + row_runs_[row + 1];
      auto it =
          std::upper_bound(runs_.begin() + row_runs_[row], last, x0, [](int v, const Run& r) { return v < r.x1; });
      for (; it != last && it->x0 < x1; ++it) list(static_cast<std::uint32_t>(it - runs_.begin()));
    }
  }
  regions_[set].neighbours_known = true;
  neighbours_[set] = std::move(found);
  return neighbours_[set];
}

// The set takes the colour; when fills follow, it joins the neighbours of
// that colour (none of which touch each other: two sets of one colour that
// touch are already one), and its list of neighbours becomes theirs and its
// own, each set once.
void RegionFills::Recolour(int set, Pixel colour, bool later_fills) {
  if (regions_[set].colour == colour) return;
  regions_[set].colour = colour;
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
    if (regions_[other].colour != colour) {
      kept.push_back(other);
      continue;
    }
    for (const int r : Neighbours(other)) {
      const int s = Find(r);
      if (seen_[s] != tick) work_.push_back(s);
    }
    regions_[other].parent = set;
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
    const Pixel c = regions_[n].colour;
    if (std::find(summary.colours.begin(), summary.colours.end(), c) != summary.colours.end()) continue;
    if (summary.colours.size() == kMostColours) return;
    summary.colours.push_back(c);
  }
  summary.at = changes_;
}

void RegionFills::WriteColours(Raster& raster) {
  for (int r = 0; r < static_cast<int>(regions_.size()); ++r) regions_[r].colour = regions_[Find(r)].colour;
  InRowHalves(width_, 0, height_, [&](int, int top, int bottom) {
    for (std::uint32_t i = row_runs_[top]; i < row_runs_[bottom]; ++i) {
      const Run& run = runs_[i];
      const Pixel colour = regions_[run.region].colour;
      if (colour == run.pixel) continue;
      Pixel* row = raster.Row(run_rows_[i]);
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
  FindRuns(raster);
  FindRegions();
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const PixelPoint at = fills[i].at;
    if (!raster.Contains(at.x, at.y)) continue;
    Recolour(Find(RegionAt(at.x, at.y)), ToPixel(fills[i].colour), i + 1 < fills.size());
  }
  WriteColours(raster);
}

}  // namespace kartix
