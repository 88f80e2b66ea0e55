// kartix-render's command line: one argument per line of the input. Any
// arguments are refused with a message, or give options whose range, size
// and points make a view the pixel mapping converts without overflow.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/render_options.h"
#include "engine/geodesy.h"
#include "engine/view_window.h"
#include "session/map_size.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n')
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  std::string error;
  const auto options = ParseRenderOptions(args, error);
  if (!options) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const RenderOptions& o = *options;
  const DocumentContents& d = o.document;
  const auto choice = SizeChoiceFor(o.size, o.max_magnification);
  if (!choice || d.view.width <= 0) std::abort();

  ViewWindow view = d.view;
  InitialLatitudeFactor(view);
  RefineLatitudeFactor(view);
  PictureSize picture;
  picture.max_magnification = o.max_magnification;
  picture.size_factor = choice->size_factor;
  picture.reduction = choice->reduction;
  picture.scale = static_cast<float>(choice->size_factor) / static_cast<float>(choice->reduction);
  picture.width = picture.height = o.size;
  const PixelMapping mapping(view, picture);
  mapping.ToPixel({view.west, view.south});
  mapping.ToPixel({view.west + view.width, view.south + view.width});
  for (const DistanceCircleSet& set : d.overlays.circles.sets) mapping.ToPixel({set.centre_x, set.centre_y});
  for (const auto& [from, to] : o.selections) {
    mapping.ToMap(from.x, from.y);
    mapping.ToMap(to.x, to.y);
  }
  mapping.ToMap(d.scale_bar.x, d.scale_bar.y);
  return 0;
}
