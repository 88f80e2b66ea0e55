// A map data file: its records are read as far as they are whole, and every
// polygon read converts to pixels and draws on a small canvas, whatever its
// coordinates.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/map_canvas.h"
#include "engine/map_loader.h"
#include "engine/view_window.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PolygonTable table;
  const std::string problem = ParsePolygonRecords(std::span(data, size), table);
  // Every record read took its count and its points from the bytes.
  if (table.TotalPoints() * 8 + static_cast<std::size_t>(table.Count()) * 4 > size) std::abort();
  if (problem.empty() != (table.TotalPoints() * 8 + static_cast<std::size_t>(table.Count()) * 4 == size)) std::abort();

  ViewWindow view;
  PictureSize picture;
  picture.width = picture.height = 64;
  const PixelMapping mapping(view, picture);
  MapCanvas canvas(64, 64, nullptr);
  std::vector<PixelPoint> pixels;
  for (int i = 0; i < table.Count(); ++i) {
    const auto polygon = table.Polygon(i);
    pixels.resize(polygon.size());
    bool touches = false;
    pixels.resize(mapping.ToPixels(polygon, pixels.data(), 64, 64, touches));
    if (pixels.empty() || pixels.size() > polygon.size()) std::abort();
    if (touches || i % 2) canvas.Polygon(pixels);
  }
  return 0;
}
