#include "render/label_layer.h"

#include "text/integer_fields.h"

namespace kartix {

namespace {
constexpr int kSmallestLabelPoints = 6;
}  // namespace

int LabelPoints(int s, float factor, bool fixed, float picture_scale) {
  long double points = static_cast<long double>(s) * factor;
  if (!fixed) points *= picture_scale;
  const int truncated = TruncToInt(points);
  return truncated < kSmallestLabelPoints ? kSmallestLabelPoints : truncated;
}

std::optional<LabelFault> DrawLabels(MapCanvas& canvas, const PixelMapping& mapping, const LabelOverlay& labels,
                                     const PictureSize& frame) {
  canvas.SetFontColour(labels.colour);
  std::optional<LabelFault> fault;
  for (int i = 0; i < static_cast<int>(labels.rows.size()); ++i) {
    const LabelRecord& r = labels.rows[i];
    if (r.mark.empty()) continue;
    // A row that cannot be drawn is skipped: one bad cell hides no other
    // label, and the first such cell is told.
    const auto x = WholeInteger(r.x), y = WholeInteger(r.y), size = WholeInteger(r.size);
    if (!x || !y || !size) {
      if (!fault) fault = LabelFault{i, !x ? r.x : !y ? r.y : r.size};
      continue;
    }
    const PixelPoint p = mapping.ToPixel({*x, *y});
    canvas.SetFontSize(LabelPoints(*size, labels.factor, labels.fixed, frame.scale));
    // A box of the colour beneath the label, white where that is the
    // label's own colour or off the raster, or white throughout with 白抜き.
    Colour box = kWhite;
    if (!labels.white_back) {
      box = canvas.GetPixel(p.x + kLabelBoxSample, p.y + kLabelBoxSample);
      if (box == labels.colour || box == kNoColour) box = kWhite;
    }
    canvas.SetBrushColour(box);
    canvas.TextOut(p.x, p.y, r.text);
  }
  return fault;
}

}  // namespace kartix
