#include "render/data_credit.h"

#include <algorithm>

#include "render/label_background.h"

namespace kartix {

namespace {
// The pixel whose colour the credit's box takes: inside the box, clear of
// the text's first character.
constexpr PixelPoint kCreditSample{51, 3};
}  // namespace

namespace {

int CreditPoints(const PictureSize& size) {
  return std::max(static_cast<int>(8 * static_cast<long double>(size.scale)), 8);
}
int CreditMargin(const PictureSize& size) {
  return std::max(static_cast<int>(3 * static_cast<long double>(size.scale)), 3);
}

}  // namespace

void DrawDataCredit(MapCanvas& canvas, const PictureSize& size, Colour water) {
  const Colour box = SetLabelBackground(canvas, kCreditSample.x, kCreditSample.y, water);
  canvas.SetFontColour(TextColourOn(box));
  canvas.SetFontSize(CreditPoints(size));
  const int margin = CreditMargin(size);
  canvas.TextOut(margin, margin, kDataCredit);
}

int DataCreditBottom(MapCanvas& canvas, const PictureSize& size) {
  canvas.SetFontSize(CreditPoints(size));
  return CreditMargin(size) + canvas.TextHeight();
}

}  // namespace kartix
