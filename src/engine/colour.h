// Colours at every interface of the map engine are 0x00BBGGRR values:
// red in the low byte, green in bits 8-15, blue in bits 16-23.
// Pixels are stored as 0xFFRRGGBB, the layout a screen image and the
// image encoders take without conversion.
#pragma once

#include <cstdint>

namespace kartix {

using Colour = std::uint32_t;  // 0x00BBGGRR
using Pixel = std::uint32_t;   // 0xFFRRGGBB

constexpr Colour kBlack = 0x00000000;
constexpr Colour kWhite = 0x00FFFFFF;

constexpr Pixel ToPixel(Colour c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

constexpr Colour ToColour(Pixel p) { return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu); }

// The xor mask of a colour in pixel layout; the alpha byte stays untouched.
constexpr Pixel ToXorMask(Colour c) { return ToPixel(c) & 0x00FFFFFFu; }

}  // namespace kartix
