#include "output/run_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kartix {

namespace {

constexpr std::size_t kBlockSymbols = 1 << 14;  // as zlib's default memory level
constexpr int kMinRun = 3, kMaxRun = 258;
constexpr int kEndOfBlock = 256;

// The length symbol (257..285) of each match length, its extra bits and the
// length it starts from.
struct LengthCode {
  std::uint16_t symbol;
  std::uint8_t extra;
  std::uint16_t base;
};
constexpr std::array<LengthCode, kMaxRun + 1> kLengthCodes = [] {
  constexpr int bases[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr int extras[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  std::array<LengthCode, kMaxRun + 1> codes{};
  for (int k = 0; k < 29; ++k)
    for (int length = bases[k]; length < bases[k] + (1 << extras[k]) && length <= kMaxRun; ++length)
      codes[length] = {static_cast<std::uint16_t>(257 + k), static_cast<std::uint8_t>(extras[k]),
                       static_cast<std::uint16_t>(bases[k])};
  return codes;
}();

// The order in which a block's header gives the code length code's lengths.
constexpr int kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// How many of the bytes (at most kMaxRun) equal `b`, sixteen or eight at a
// time.
std::size_t RunLength(const unsigned char* p, std::size_t available, unsigned char b) {
  const std::size_t most = std::min<std::size_t>(available, kMaxRun);
  std::size_t k = 0;
#if defined(__SSE2__)
  const __m128i pattern = _mm_set1_epi8(static_cast<char>(b));
  for (; k + 16 <= most; k += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
    if (const unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern))); same != 0xFFFF)
      return k + static_cast<std::size_t>(std::countr_one(same));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t pattern = b * 0x0101010101010101ull;
    for (; k + 8 <= most; k += 8) {
      std::uint64_t word;
      std::memcpy(&word, p + k, 8);
      if (const std::uint64_t differs = word ^ pattern) return k + std::countr_zero(differs) / 8;
    }
  }
  while (k < most && p[k] == b) ++k;
  return k;
}

// Canonical codes of these lengths, bits reversed to be written lowest first.
std::vector<std::uint16_t> Codes(const std::vector<std::uint8_t>& lengths) {
  int count[16] = {};
  for (const std::uint8_t l : lengths) ++count[l];
  count[0] = 0;
  int next[16] = {};
  for (int bits = 1, code = 0; bits < 16; ++bits) next[bits] = code = (code + count[bits - 1]) << 1;
  std::vector<std::uint16_t> codes(lengths.size());
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    if (const int l = lengths[s]) {
      const unsigned code = static_cast<unsigned>(next[l]++);
      unsigned reversed = 0;
      for (int i = 0; i < l; ++i) reversed |= ((code >> i) & 1u) << (l - 1 - i);
      codes[s] = static_cast<std::uint16_t>(reversed);
    }
  }
  return codes;
}

}  // namespace

std::vector<std::uint8_t> RunDeflater::CodeLengths(const std::vector<std::uint32_t>& counts, int limit) {
  std::vector<std::uint8_t> lengths(counts.size(), 0);
  std::vector<int> used;
  for (std::size_t s = 0; s < counts.size(); ++s)
    if (counts[s]) used.push_back(static_cast<int>(s));
  if (used.size() == 1) lengths[used[0]] = 1;
  if (used.size() < 2) return lengths;
  // More symbols than codes of `limit` bits would never fit, however even
  // their weights were made.
  if (limit < 1 || limit > 32 || used.size() > (std::uint64_t{1} << limit))
    throw std::invalid_argument("more symbols than codes of the length limit");
  std::vector<std::uint64_t> weight(counts.begin(), counts.end());
  const int m = static_cast<int>(used.size());
  std::vector<std::uint64_t> node(2 * m - 1);
  std::vector<int> parent(2 * m - 1), depth(2 * m - 1);
  for (;;) {
    std::sort(used.begin(), used.end(),
              [&](int a, int b) { return weight[a] < weight[b] || (weight[a] == weight[b] && a < b); });
    // Huffman's construction with two queues: the leaves in order of weight,
    // and the inner nodes, made in order of weight.
    for (int i = 0; i < m; ++i) node[i] = weight[used[i]];
    int leaf = 0, inner = m;
    for (int next = m; next < 2 * m - 1; ++next) {
      auto take = [&] { return leaf < m && (inner == next || node[leaf] <= node[inner]) ? leaf++ : inner++; };
      const int a = take(), b = take();
      node[next] = node[a] + node[b];
      parent[a] = parent[b] = next;
    }
    depth[2 * m - 2] = 0;
    for (int i = 2 * m - 3; i >= 0; --i) depth[i] = depth[parent[i]] + 1;
    if (*std::max_element(depth.begin(), depth.begin() + m) <= limit) break;
    // Too deep: the rarest symbols are made less rare until the code fits.
    for (const int s : used) weight[s] = (weight[s] + 1) / 2;
  }
  for (int i = 0; i < m; ++i) lengths[used[i]] = static_cast<std::uint8_t>(depth[i]);
  return lengths;
}

void RunDeflater::Add(const unsigned char* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n;) {
    if (has_previous_ && bytes[i] == previous_) {
      const std::size_t run = RunLength(bytes + i, n - i, previous_);
      if (run >= kMinRun) {
        Push(static_cast<std::uint16_t>(256 + run));
        i += run;
        continue;
      }
    }
    previous_ = bytes[i];
    has_previous_ = true;
    Push(bytes[i++]);
  }
}

// Counted as they come, between the scans for runs: counted together at the
// block's end, a run of one symbol is a chain of increments of one count,
// each waiting for the one before.
void RunDeflater::Push(std::uint16_t symbol) {
  symbols_.push_back(symbol);
  ++counts_[symbol < 256 ? symbol : kLengthCodes[symbol - 256].symbol];
  if (symbols_.size() == kBlockSymbols) Block(false);
}

void RunDeflater::Put(std::uint32_t value, int count) {
  bits_ |= static_cast<std::uint64_t>(value) << bit_count_;
  bit_count_ += count;
  if (bit_count_ >= 32) WriteWord();
}

void RunDeflater::WriteWord() {
  const unsigned char word[4] = {static_cast<unsigned char>(bits_), static_cast<unsigned char>(bits_ >> 8),
                                 static_cast<unsigned char>(bits_ >> 16), static_cast<unsigned char>(bits_ >> 24)};
  out_.insert(out_.end(), word, word + 4);
  bits_ >>= 32;
  bit_count_ -= 32;
}

void RunDeflater::AlignToByte() {
  for (; bit_count_ > 0; bit_count_ -= 8, bits_ >>= 8) out_.push_back(static_cast<unsigned char>(bits_));
  bit_count_ = 0;
  bits_ = 0;
}

// One block with codes of its own: its header, its symbols, its end.
void RunDeflater::Block(bool last) {
  std::vector<std::uint32_t> counts(counts_.begin(), counts_.end());
  counts_.fill(0);
  counts[kEndOfBlock] = 1;
  // Two codes at least, so that the code is complete.
  if (symbols_.empty()) counts[0] = 1;
  const std::vector<std::uint8_t> lengths = CodeLengths(counts, 15);
  const std::vector<std::uint16_t> codes = Codes(lengths);
  int literal_codes = kLiteralCodes;
  while (literal_codes > 257 && lengths[literal_codes - 1] == 0) --literal_codes;

  // The code lengths of the literals and lengths, then of the one distance
  // code (1, distance 1, coded with one bit), run-length coded.
  std::vector<std::uint8_t> sequence(lengths.begin(), lengths.begin() + literal_codes);
  sequence.push_back(1);
  std::vector<std::pair<std::uint8_t, std::uint8_t>> header;  // code length symbol, its extra bits' value
  for (std::size_t i = 0; i < sequence.size();) {
    const std::uint8_t v = sequence[i];
    std::size_t run = 1;
    while (i + run < sequence.size() && sequence[i + run] == v) ++run;
    i += run;
    if (v == 0) {
      for (; run >= 11; run -= std::min<std::size_t>(run, 138))
        header.push_back({18, static_cast<std::uint8_t>(std::min<std::size_t>(run, 138) - 11)});
      if (run >= 3) {
        header.push_back({17, static_cast<std::uint8_t>(run - 3)});
        run = 0;
      }
    } else {
      header.push_back({v, 0});
      --run;
      for (; run >= 3; run -= std::min<std::size_t>(run, 6))
        header.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(run, 6) - 3)});
    }
    for (; run > 0; --run) header.push_back({v, 0});
  }
  std::vector<std::uint32_t> header_counts(19, 0);
  for (const auto& [symbol, extra] : header) ++header_counts[symbol];
  const std::vector<std::uint8_t> header_lengths = CodeLengths(header_counts, 7);
  const std::vector<std::uint16_t> header_codes = Codes(header_lengths);
  int header_code_count = 19;
  while (header_code_count > 4 && header_lengths[kCodeLengthOrder[header_code_count - 1]] == 0) --header_code_count;

  Put(last ? 1 : 0, 1);
  Put(2, 2);  // Huffman codes of the block's own
  Put(static_cast<std::uint32_t>(literal_codes - 257), 5);
  Put(0, 5);  // one distance code
  Put(static_cast<std::uint32_t>(header_code_count - 4), 4);
  for (int i = 0; i < header_code_count; ++i) Put(header_lengths[kCodeLengthOrder[i]], 3);
  static constexpr int kRepeatBits[3] = {2, 3, 7};
  for (const auto& [symbol, extra] : header) {
    Put(header_codes[symbol], header_lengths[symbol]);
    if (symbol >= 16) Put(extra, kRepeatBits[symbol - 16]);
  }
  for (const std::uint16_t s : symbols_) {
    if (s < 256) {
      Put(codes[s], lengths[s]);
    } else {
      const LengthCode& c = kLengthCodes[s - 256];
      // The length's code and extra bits, then distance code 0 as one 0 bit.
      Put(codes[c.symbol] | static_cast<std::uint32_t>(s - 256 - c.base) << lengths[c.symbol],
          lengths[c.symbol] + c.extra + 1);
    }
  }
  Put(codes[kEndOfBlock], lengths[kEndOfBlock]);
  symbols_.clear();
}

std::vector<unsigned char> RunDeflater::Finish(bool last) {
  if (!symbols_.empty() || last) Block(last);
  if (!last) {
    // An empty stored block: its header, then its lengths from a byte boundary.
    Put(0, 3);
    AlignToByte();
    const unsigned char empty[4] = {0x00, 0x00, 0xFF, 0xFF};
    out_.insert(out_.end(), empty, empty + 4);
  }
  AlignToByte();
  return std::move(out_);
}

}  // namespace kartix
