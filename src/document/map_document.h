// The map document: everything that makes the picture and nothing else.
// The map data, the range and the picture's size, the colours and display
// options, the scale bar's place and every overlay. A .kartix file holds it
// (but the data), kartix-render draws it, and the program's window shows one.
#pragma once

#include "document/page_settings.h"
#include "engine/map_store.h"
#include "engine/pixel_point.h"
#include "engine/view_window.h"
#include "render/display_options.h"
#include "render/overlays.h"

namespace kartix {

// Where the scale bar stands: its left end and baseline, in pixels, within
// kFarthestScaleBar of the picture's corner; farther, its pixels and their
// scaling with the size would overflow.
inline constexpr int kFarthestScaleBar = 100000;
struct ScaleBarPlace {
  int x = 240;
  int y = 570;
  friend bool operator==(const ScaleBarPlace&, const ScaleBarPlace&) = default;
};
// The bar's place in a picture `ratio` times the size, kept within
// kFarthestScaleBar.
ScaleBarPlace ScaledScaleBar(ScaleBarPlace bar, float ratio);

struct MapDocument {
  MapStore store;
  // The range; its latitude factor is the one the next redraw refines.
  ViewWindow view;
  PictureSize size;
  DisplayOptions options;
  ScaleBarPlace scale_bar;
  Overlays overlays;
  PageSettings page;  // 印刷レイアウト
};

// The picture's size for size factor n and reduction d: its scale, its
// pixel frame, and the scale bar's place moved in proportion.
void SetPictureSize(MapDocument& document, int size_factor, int reduction);

// A new document over the same map data: the standard range at the
// 600-pixel picture, every option and colour at its default, no overlay.
// The raster's magnification stays.
void ClearDocument(MapDocument& document);

}  // namespace kartix
