// A small hand-made map in the standard range: squares placed by pixel
// position on the 600-pixel picture, so tests can look at known pixels.
#pragma once

#include <vector>

#include "engine/map_store.h"
#include "engine/view_window.h"

namespace kartix {

// Map point of a pixel of the 600-pixel standard range, with the latitude
// factor the start-up redraws settle on.
inline MapPoint StandardPixel(int px, int py) {
  ViewWindow v;
  v.latitude_factor = 0.8454f;
  return PixelMapping(v, PictureSize{}).ToMap(px, py);
}

inline void AddSquare(PolygonTable& t, int x0, int y0, int x1, int y1) {
  auto p = t.Append(4);
  p[0] = StandardPixel(x0, y0);
  p[1] = StandardPixel(x1, y0);
  p[2] = StandardPixel(x1, y1);
  p[3] = StandardPixel(x0, y1);
}

inline void AddLine(PolygonTable& t, std::vector<std::pair<int, int>> pixels) {
  auto p = t.Append(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) p[i] = StandardPixel(pixels[i].first, pixels[i].second);
}

// Islands 0 (a large main island at 100..500), 5 (another island at
// 520..560, 100..140), the enclosed waters 13 and 19 inside island 0,
// one lake, one small island, one others polygon, one northern island and
// a border across island 0 at x = 300.
inline MapStore FixtureStore() {
  MapStore s;
  for (int i = 0; i < 43; ++i) {
    if (i == 0)
      AddSquare(s.islands, 100, 100, 500, 500);
    else if (i == 5)
      AddSquare(s.islands, 520, 100, 560, 140);
    else if (i == 13)
      AddSquare(s.islands, 120, 420, 160, 460);
    else if (i == 19)
      AddSquare(s.islands, 200, 420, 240, 460);
    else
      AddSquare(s.islands, 590, 590, 595, 595);  // tiny, out of the way
  }
  AddSquare(s.lakes, 400, 150, 450, 200);
  AddSquare(s.small_islands, 20, 520, 60, 560);
  AddSquare(s.others, 20, 20, 60, 60);
  AddSquare(s.northern, 520, 20, 560, 60);
  AddLine(s.borders, {{300, 100}, {300, 500}});
  return s;
}

}  // namespace kartix
