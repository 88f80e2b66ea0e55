// A map drawn as the program draws it after start-up, for tests that look at
// whole pictures: the real map data, a size, a range, options and a number
// of redraws.
#pragma once

#include <gtest/gtest.h>

#include "engine/map_loader.h"
#include "session/session.h"
#include "session/redraw.h"
#include "engine/test_face.h"
#include "output/image_writers.h"
#include "session/map_size.h"

namespace kartix {

struct PictureRequest {
  int max_magnification = 4;
  int side = 600;
  Range range = kStandardRange;
  int redraws = 2;
  DisplayOptions options;
  Overlays overlays;
};

class PictureSession {
 public:
  explicit PictureSession(const PictureRequest& r) {
    PrepareSession(state_, r.max_magnification, OpenTestFace());
    ok_ = LoadMapStore(KARTIX_DATA, state_.store).Ok();
    const auto choice = SizeChoiceFor(r.side, r.max_magnification);
    ok_ = ok_ && choice.has_value();
    if (!ok_) return;
    ApplyMapSize(state_, choice->size_factor, choice->reduction);
    state_.options = r.options;
    state_.overlays = r.overlays;
    SetRange(state_.view, r.range);
    for (int i = 0; i < r.redraws; ++i) RedrawMap(state_);
  }
  bool Ok() const { return ok_; }
  ImageView View() const { return ViewOf(state_.canvas.Pixels(), state_.size.width, state_.size.height); }

 private:
  Session state_;
  bool ok_ = false;
};

}  // namespace kartix
