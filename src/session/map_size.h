// The picture's size: 600 / d x n pixels square, n the size factor chosen in
// the map-size group (1, 2 or M) and d the reduction (1, 2 or 5).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "document/picture_size.h"
#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// The texts of the three map-size items under a reduction.
std::array<std::string, 3> MapSizeItemTexts(int max_magnification, int reduction);

// Sets the picture scale and pixel frame for n and d, moves and stretches the
// scale bar in proportion and shows its new values in the map constants.
void ApplyMapSize(Session& session, int size_factor, int reduction);

// The map-size group's selection: the picture of item 0, 1 or 2 at the
// current reduction, scrolled to the middle, drawn under the progress window.
void SetMapSize(Session& session, int item, Progress& progress);

// The reduction menu: 1, 2 or 5. The group's texts follow; its selection stays.
void SetReduction(Session& session, int reduction, Progress& progress);

// The group as the start fills it for the run's maximum magnification.
void FillMapSizeGroup(Session& session);

}  // namespace kartix
