// What the user lays over the map: each overlay is one field here and one
// layer of the redraw.
#pragma once

#include "render/circle_overlay.h"
#include "render/data_map_overlay.h"
#include "render/label_overlay.h"
#include "render/municipal_overlay.h"
#include "render/paint_records.h"
#include "render/prefecture_highlight.h"

namespace kartix {

struct Overlays {
  PrefectureHighlight highlights;
  PaintRecords paint;
  LabelOverlay labels;
  CircleOverlay circles;
  DataMapOverlay data_map;
  MunicipalOverlay municipal;
};

}  // namespace kartix
