// A rectangle of pixels: the memory behind the map picture and the
// thumbnail.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/colour.h"
#include "engine/pixel_block.h"

namespace kartix {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Every redraw starts by filling the raster, tens of megabytes at the larger
// sizes, while a smaller picture draws on a part of it. So the raster keeps
// track of the bands of rows handed out for writing since its last fill:
// a fill with the same colour rewrites only those, the rest still holding
// it. Whoever writes pixels does so through the non-const Row or At of
// each row written, or Rows of the rows written.
//
// A band nobody has asked for yet is blank: it stands for the fill colour
// and takes it when it is first read or written, so a raster made for the
// largest picture costs the memory of the rows a smaller one uses. Readers
// that walk rows by a stride ask for them through Rows as well.
class Raster {
 public:
  Raster() = default;
  Raster(int width, int height, Colour fill = kBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height_);
  }

  Pixel* Row(int y) {
    Written(y / kBandRows);
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  const Pixel* Row(int y) const {
    Ready(y / kBandRows);
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  // Rows top to bottom - 1 handed out at once (within the raster): the
  // start of row 0, for a writer that works out each pixel's place itself.
  Pixel* Rows(int top, int bottom) {
    for (int band = std::max(top, 0) / kBandRows; band * kBandRows < std::min(bottom, height_); ++band) Written(band);
    return pixels_.data();
  }
  // The same for a reader of those rows.
  const Pixel* Rows(int top, int bottom) const {
    for (int band = std::max(top, 0) / kBandRows; band * kBandRows < std::min(bottom, height_); ++band) Ready(band);
    return pixels_.data();
  }
  Pixel& At(int x, int y) { return Row(y)[x]; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  // The colour at (x, y); callers check Contains first.
  Colour ColourAt(int x, int y) const { return ToColour(At(x, y)); }

  void Fill(Colour c);

  // Rows are tracked in bands of this many: two threads that work on rows
  // of different bands may ask for them at once.
  static constexpr int kBandRows = 16;

 private:
  enum Band : unsigned char { kHolds, kWritten, kBlank };

  // Checked rather than stored: a line or a glyph writes row after row of
  // a band already written.
  void Written(int band) {
    if (bands_[band] != kWritten) [[unlikely]]
      StartWriting(band);
  }
  // A blank band read is filled, and holds the colour as if it always had:
  // to its readers the raster has not changed.
  void Ready(int band) const {
    if (bands_[band] == kBlank) [[unlikely]] {
      FillBlank(band);
      bands_[band] = kHolds;
    }
  }
  void StartWriting(int band);
  void FillWritten(int first_band, int end_band);
  void FillBlank(int band) const;
  void FillRows(int top, int bottom, Pixel value) const;

  int width_ = 0, height_ = 0;
  mutable PixelBlock pixels_;
  Pixel filled_with_ = 0;
  mutable std::vector<Band> bands_;  // per band of kBandRows rows
};

// Nearest-neighbour stretch of src's rectangle into dst's rectangle; pixels
// outside either raster are skipped.
void CopyRect(Raster& dst, Rect dst_rect, const Raster& src, Rect src_rect);

}  // namespace kartix
