// Deflate data (RFC 1951) for filtered PNG rows, made the way zlib's
// run-length strategy makes it, several times sooner: a byte repeated three
// to 258 times after itself is one match at distance 1, every other byte a
// literal, and each block of 16 Ki symbols gets Huffman codes of its own.
// A map's Up-filtered rows are long runs of zeros between a few edges, so the
// runs are found sixteen bytes at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kartix {

class RunDeflater {
 public:
  // Deflates bytes that follow those added before; a run does not reach
  // back across the start of the stream.
  void Add(const unsigned char* bytes, std::size_t n);
  // The deflate data of everything added. The last stream closes the data;
  // any other ends on a byte boundary with an empty stored block (as zlib's
  // sync flush does), for the next stream's blocks to follow it as one
  // deflate stream.
  std::vector<unsigned char> Finish(bool last);

  // Code lengths of a Huffman code for these symbol counts, none longer than
  // `limit`: 0 for symbols never used, and a complete code whenever two or
  // more symbols are used (one used symbol gets length 1). More used
  // symbols than 2^limit throw std::invalid_argument.
  static std::vector<std::uint8_t> CodeLengths(const std::vector<std::uint32_t>& counts, int limit);

 private:
  void Push(std::uint16_t symbol);
  void Block(bool last);
  void Put(std::uint32_t value, int count);
  void WriteWord();
  void AlignToByte();

  // Literals are their byte; a match of length L is 256 + L.
  std::vector<std::uint16_t> symbols_;
  // The block's count of each literal and length code.
  static constexpr int kLiteralCodes = 286;
  std::array<std::uint32_t, kLiteralCodes> counts_{};
  std::vector<unsigned char> out_;
  unsigned char previous_ = 0;
  bool has_previous_ = false;
  // Bits not yet written as bytes, the first lowest.
  std::uint64_t bits_ = 0;
  int bit_count_ = 0;
};

}  // namespace kartix
