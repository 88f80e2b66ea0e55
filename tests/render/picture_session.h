// A map document drawn as the program draws it after start-up, for tests
// that look at whole pictures: the real map data, a size, a range, options,
// overlays and a number of redraws.
#pragma once

#include <gtest/gtest.h>

#include "document/draw_document.h"
#include "engine/geodesy.h"
#include "engine/map_loader.h"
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
    doc_.size.max_magnification = r.max_magnification;
    ClearDocument(doc_);
    ok_ = LoadMapStore(KARTIX_DATA, doc_.store).Ok();
    const auto choice = SizeChoiceFor(r.side, r.max_magnification);
    ok_ = ok_ && choice.has_value();
    if (!ok_) return;
    SetPictureSize(doc_, choice->size_factor, choice->reduction);
    doc_.options = r.options;
    doc_.overlays = r.overlays;
    SetRange(doc_.view, r.range);
    const int raster = kBaseSide * r.max_magnification;
    canvas_ = MapCanvas(raster, raster, TestFace(), doc_.options.water);
    for (int i = 0; i < r.redraws; ++i) DrawDocument(doc_, canvas_, memory_, i == 0);
  }
  bool Ok() const { return ok_; }
  // One more redraw with a vector backend listening.
  void RedrawFor(DrawRecorder& recorder) {
    canvas_.SetRecorder(&recorder);
    DrawDocument(doc_, canvas_, memory_, false);
    canvas_.SetRecorder(nullptr);
  }
  ImageView View() const { return ViewOf(canvas_.Pixels(), doc_.size.width, doc_.size.height); }
  const MapDocument& Document() const { return doc_; }
  MapDocument& Doc() { return doc_; }

 private:
  MapDocument doc_;
  MapCanvas canvas_;
  RenderMemory memory_;
  bool ok_ = false;
};

}  // namespace kartix
