// A colour on kartix-render's command line: 0xBBGGRR or BBGGRR in
// hexadecimal, red in the low byte.
#pragma once

#include <string>

#include "engine/colour.h"

namespace kartix {

bool ParseColour(std::string s, Colour& out);

}  // namespace kartix
