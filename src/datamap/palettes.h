// The colours of a data map's classes: the ColorBrewer schemes, sequential,
// diverging and qualitative, built in from tools/palettes (palette_table.cpp)
// with their colours as published.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/colour.h"

namespace kartix {

enum class PaletteKind { kSequential, kDiverging, kQualitative };

// How well a scheme of a given size reads for colour-blind readers, as
// published (the values of the published table).
enum class Suitability : std::uint8_t { kNo = 0, kYes = 1, kMaybe = 2 };

struct PaletteScheme {
  std::string_view name;  // "Blues"
  PaletteKind kind;
  int most;                   // the most classes published; the fewest are 3
  const Colour* colours;      // those of 3, 4, …, most classes, one size after another
  const std::uint8_t* blind;  // a Suitability per size from 3
};

// palette_table.cpp
extern const PaletteScheme kPaletteSchemes[];
extern const int kPaletteSchemeCount;
// The credit that goes with the schemes wherever the program names its sources.
extern const std::string_view kPaletteAttribution;

inline constexpr std::string_view kDefaultPalette = "Blues";

// Areas without a value: a light grey that no scheme has, so that it is
// never read as a class.
inline constexpr Colour kNoDataColour = 0xD0D0D0;

std::span<const PaletteScheme> PaletteSchemes();

// The scheme of that name, or nullptr.
const PaletteScheme* FindPalette(std::string_view name);

// The fewest classes PaletteColours gives: one, when the values allow no more.
inline constexpr int kFewestPaletteClasses = 1;

// The colours of 1 to scheme.most classes, the first class's first, or the
// last's first when reversed. The schemes start at 3 classes: 2 classes take
// the first and last colours of 3, as far apart as the scheme goes; a single
// class (all values equal) takes the middle one of 3, neither low nor high.
// Empty for any other count.
std::vector<Colour> PaletteColours(const PaletteScheme& scheme, int classes, bool reversed = false);

// Suitability for colour-blind readers at that many classes; 1 and 2
// classes are rated as the 3 their colours come from.
Suitability ColourBlindSuitability(const PaletteScheme& scheme, int classes);

}  // namespace kartix
