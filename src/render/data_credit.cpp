#include "render/data_credit.h"

#include <algorithm>

#include "render/label_background.h"

namespace kartix {

namespace {
// The pixel whose colour the credit's box takes: inside the box, clear of
// the text's first character.
constexpr PixelPoint kCreditSample{51, 3};
}  // namespace

void DrawDataCredit(MapCanvas& canvas, const PictureSize& size, Colour water) {
  const Colour box = SetLabelBackground(canvas, kCreditSample.x, kCreditSample.y, water);
  canvas.SetFontColour(TextColourOn(box));
  const long double scale = size.scale;
  canvas.SetFontSize(std::max(static_cast<int>(8 * scale), 8));
  const int margin = std::max(static_cast<int>(3 * scale), 3);
  canvas.TextOut(margin, margin, kDataCredit);
}

}  // namespace kartix
