// Many flood fills in a row at the cost of about one: the raster's regions
// (4-connected pixels of one colour) are found once, as runs of pixels along
// the rows, the fills then recolour regions instead of pixels, and the pixels
// are written once at the end. A fill that gives a region the colour of a
// neighbour joins the two, as it would on the pixels, so every later fill
// finds what it would have found after the fills before it: the result is
// exactly that of FloodFill called for each in turn.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/pixel_point.h"
#include "engine/raster.h"

namespace kartix {

struct PixelFill {
  PixelPoint at;
  Colour colour = 0;
};

// Keeps its buffers from one call to the next, so that a redraw allocates
// next to nothing, and the regions it found: a raster the same, pixel for
// pixel, as the one they were found on (the picture under the paint while
// the view stays) has them found already.
class RegionFills {
 public:
  // The fills in order; one off the raster, or on a region that already has
  // its colour, changes nothing.
  void Apply(Raster& raster, std::span<const PixelFill> fills);

 private:
  struct Run {
    int x0, x1;  // x1 excluded
    Pixel pixel;
    int region;  // while finding regions, the run it joins (lower, or itself)
  };
  struct Region {
    Pixel original;         // its pixels' colour on the raster
    Pixel colour;           // as the fills so far leave it; kept at a set's root
    int parent;             // regions that fills have joined form a set
    bool neighbours_known;  // at a set's root: neighbours_[root] lists them all
  };

  // The runs of a band of rows, numbered from the band's first.
  struct BandRuns {
    std::vector<Run> runs;
    std::vector<int> run_rows;
    std::vector<std::uint32_t> row_starts;
  };

  // A raster's runs and regions, as found on it.
  struct Labelling {
    int width = 0, height = 0;
    bool whole = false;                   // found whole on the raster they describe
    std::vector<Run> runs;                // row after row, left to right
    std::vector<std::uint32_t> row_runs;  // per row and one more: its first run
    std::vector<int> run_rows;            // per run: its row
    std::vector<Region> regions;
    std::vector<std::uint32_t> region_runs;  // per region and one more: its first in by_region
    std::vector<std::uint32_t> by_region;    // the runs, region after region
    // Per region, listed when a fill first asks: its neighbours on the
    // raster, before any join.
    std::vector<std::vector<int>> neighbours;
    std::vector<char> neighbours_listed;
    bool RowHolds(const Pixel* row, int y) const;
  };

  static void ScanRows(const Raster& raster, int top, int bottom, BandRuns& band);
  void FindRuns(const Raster& raster);
  void FindRegions();
  enum class Found { kNow, kBefore, kNeither };
  static bool Holds(const Labelling& l, const Raster& raster);
  Found FoundOn(const Raster& raster) const;
  void ForgetFills();
  int RegionAt(int x, int y) const;
  int Find(int region);
  const std::vector<int>& Neighbours(int set);
  void Recolour(int set, Pixel colour, bool later_fills);
  void Summarise(int set);
  void WriteColours(Raster& raster);

  // The last raster labelled, and the one before it: while the view stays,
  // the picture under the paint is the same, or two in turn where the
  // latitude factor swings between two values from redraw to redraw.
  Labelling now_, before_;
  Found last_found_ = Found::kNeither;
  BandRuns halves_[2];  // the upper and lower rows, found at once
  std::vector<std::vector<int>> neighbours_;
  // Per region: the last tick a join (seen_) or a listing of neighbours
  // (listed_) met it.
  std::vector<std::uint32_t> seen_, listed_;
  std::uint32_t tick_ = 0;
  std::vector<int> work_;
  // Per set: its neighbours' colours, valid while `at` equals changes_, the
  // count of recolourings so far (a recolouring of the set itself leaves
  // them as they are).
  struct ColourSummary {
    std::uint64_t at = 0;
    std::vector<Pixel> colours;
  };
  std::vector<ColourSummary> summaries_;
  std::uint64_t changes_ = 1;
};

}  // namespace kartix
