/*
 * Turns the map-size group's choices into the picture's size. SetReduction stores the new
 * reduction, refreshes the item texts and passes the kept selection to SetMapSize. SetMapSize
 * applies the size through ApplyMapSize, sets the scroll position and redraws under the progress
 * window.
 */
#include "session/map_size.h"

#include "session/redraw.h"

namespace kartix {

std::array<std::string, 3> MapSizeItemTexts(int max_magnification, int reduction) {
  // With no reduction the first two texts are fixed strings padded to the same width; only the
  // third depends on the magnification.
  if (reduction == 1) return {" 600", "1200", std::to_string(kBaseSide * max_magnification)};
  return {std::to_string(kBaseSide / reduction), std::to_string(2 * kBaseSide / reduction),
          std::to_string(kBaseSide * max_magnification / reduction)};
}

void ApplyMapSize(Session& session, int size_factor, int reduction) {
  // The ratio has to be taken from the scale as it is before SetPictureSize runs.
  const float ratio = static_cast<float>(size_factor) / static_cast<float>(reduction) / session.doc.size.scale;
  SetPictureSize(session.doc, size_factor, reduction);
  int& length = session.scale_bar_length;
  // Truncates: a length of 150 stretched by a ratio of 2 becomes 300, and a fractional result
  // loses its fraction, so shrinking and growing again can come back a pixel short.
  length = static_cast<int>(length * static_cast<long double>(ratio));
  // The bar's position is read after SetPictureSize, so the constants show it as it stands at the
  // new size.
  session.constants.Set(Constant::kScaleBarX, std::to_string(session.doc.scale_bar.x));
  session.constants.Set(Constant::kScaleBarY, std::to_string(session.doc.scale_bar.y));
  session.constants.Set(Constant::kScaleBarLength, std::to_string(length));
}

void SetMapSize(Session& session, int item, Progress& progress) {
  const int m = session.doc.size.max_magnification;
  session.controls.size_item = item;
  ApplyMapSize(session, SizeFactorOfItem(item, m), session.doc.size.reduction);
  // Item 2 with m = 3 scrolls to 600, and the other items scroll to 300.
  session.controls.scroll_x = session.controls.scroll_y = item == 2 ? m * 300 - 300 : 300;
  progress.Show("地図を描いています");
  RedrawMap(session);
  progress.Hide();
}

void SetReduction(Session& session, int reduction, Progress& progress) {
  // The selection stays and only the reduction changes, so the same item is applied again at the
  // new reduction.
  session.doc.size.reduction = reduction;
  session.controls.size_items = MapSizeItemTexts(session.doc.size.max_magnification, reduction);
  SetMapSize(session, session.controls.size_item, progress);
}

void FillMapSizeGroup(Session& session) {
  const int m = session.doc.size.max_magnification;
  session.controls.size_hint = "最大倍率 ×" + std::to_string(m);
  session.controls.size_items = MapSizeItemTexts(m, session.doc.size.reduction);
  // With M = 2 the third item would repeat the second.
  session.controls.third_size_enabled = m != 2;
}

}  // namespace kartix
