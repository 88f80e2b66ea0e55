// Numbers in the fields of paint and label files, read as the files' writers
// meant them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kartix {

// A C-style decimal read: blanks, an optional sign, then digits up to the
// first other character; no digits gives 0, and a value beyond 32 bits
// stops at the nearest limit.
std::int32_t LeadingDecimal(std::string_view field);

// The whole field as a 32-bit integer: an optional sign, then decimal
// digits, or hexadecimal digits after "0x", "0X", "x", "X" or "$". Anything
// else, or a value beyond 32 bits, is not an integer: nullopt.
std::optional<std::int32_t> WholeInteger(std::string_view field);

}  // namespace kartix
