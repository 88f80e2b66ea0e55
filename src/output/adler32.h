// The zlib stream's checksum of a PNG's filtered rows, the same value as
// zlib's adler32 but sixteen bytes at a step: zlib's own adds a byte at a
// time, and took a quarter of a 3000-pixel PNG's writing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kartix {

// The checksum `adler` continued over `length` bytes: `adler` is 1 to start
// with, or what this function (or zlib's adler32) returned.
std::uint32_t Adler32(std::uint32_t adler, const unsigned char* data, std::size_t length);

}  // namespace kartix
