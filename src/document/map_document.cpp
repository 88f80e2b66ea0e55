#include "document/map_document.h"

#include <algorithm>

#include "engine/geodesy.h"

namespace kartix {

ScaleBarPlace ScaledScaleBar(ScaleBarPlace bar, float ratio) {
  const auto scaled = [ratio](int v) {
    return static_cast<int>(std::clamp(v * static_cast<long double>(ratio),
                                       static_cast<long double>(-kFarthestScaleBar),
                                       static_cast<long double>(kFarthestScaleBar)));
  };
  return {scaled(bar.x), scaled(bar.y)};
}

void SetPictureSize(MapDocument& d, int size_factor, int reduction) {
  PictureSize& size = d.size;
  size.size_factor = size_factor;
  size.reduction = reduction;
  size.scale = static_cast<float>(size_factor) / static_cast<float>(reduction);
  size.width = size.height = static_cast<int>(kBaseSide * static_cast<long double>(size.scale));
  // The ratio is held as a float, so that going back to an earlier size
  // gives back the bar's earlier place exactly (1 / 0.2 is 5).
  const float ratio = size.scale / size.previous_scale;
  d.scale_bar = ScaledScaleBar(d.scale_bar, ratio);
  size.previous_scale = size.scale;
}

void ClearDocument(MapDocument& d) {
  const int m = d.size.max_magnification;
  d.size = PictureSize{};
  d.size.max_magnification = m;
  d.options = DisplayOptions{};
  d.scale_bar = ScaleBarPlace{};
  d.page = PageSettings{};
  // The municipal map stays read: it is the same map data.
  std::shared_ptr<const MunicipalMap> municipal_map = std::move(d.overlays.municipal.map);
  d.overlays = Overlays{};
  d.overlays.municipal.map = std::move(municipal_map);
  d.view = ViewWindow{};
  SetRange(d.view, kStandardRange);
  InitialLatitudeFactor(d.view);
}

}  // namespace kartix
