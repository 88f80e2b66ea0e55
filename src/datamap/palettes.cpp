/*
 * Picks a scheme's colours for a number of classes out of its flat table, in which the published
 * sizes from 3 to most follow one another.
 */
#include "datamap/palettes.h"

#include <algorithm>

namespace kartix {

namespace {

constexpr int kFewestPublished = 3;

// Where the colours of `classes` classes start: after those of 3 … classes − 1.
int FirstColour(int classes) { return (classes - 1) * classes / 2 - (kFewestPublished - 1) * kFewestPublished / 2; }

}  // namespace

std::span<const PaletteScheme> PaletteSchemes() {
  return {kPaletteSchemes, static_cast<std::size_t>(kPaletteSchemeCount)};
}

const PaletteScheme* FindPalette(std::string_view name) {
  for (const PaletteScheme& s : PaletteSchemes())
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<Colour> PaletteColours(const PaletteScheme& scheme, int classes, bool reversed) {
  if (classes < kFewestPaletteClasses || classes > scheme.most) return {};
  const Colour* three = scheme.colours + FirstColour(kFewestPublished);
  std::vector<Colour> colours;
  // 1 and 2 classes borrow from the 3-class colours; 4 classes start at FirstColour(4) = 6 − 3 =
  // 3, after the three of size 3.
  if (classes == 1)
    colours = {three[1]};
  else if (classes == 2)
    colours = {three[0], three[2]};
  else
    colours.assign(scheme.colours + FirstColour(classes), scheme.colours + FirstColour(classes) + classes);
  if (reversed) std::reverse(colours.begin(), colours.end());
  return colours;
}

Suitability ColourBlindSuitability(const PaletteScheme& scheme, int classes) {
  // Sizes outside the published 3 to most are rated as the nearest published size.
  const int size = std::clamp(classes, kFewestPublished, scheme.most);
  return static_cast<Suitability>(scheme.blind[size - kFewestPublished]);
}

}  // namespace kartix
