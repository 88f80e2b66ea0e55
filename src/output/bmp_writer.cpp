// 24-bit BMP: a file header, an information header and rows of blue, green,
// red bytes from the bottom row up, each padded to four bytes.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "output/image_writers.h"
#include "output/three_byte_pixels.h"

namespace kartix {

namespace {

void Put16(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A row's blue, green and red bytes, then 0 up to the four-byte boundary;
// four pixels at a step, their filler bytes dropped.
void BgrRow(const Pixel* p, int width, unsigned char* out) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
  for (; x + 4 <= width; x += 4)
    StoreThreeByteFour(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x)), colour), out + 3 * x);
#endif
  for (; x < width; ++x) {
    out[3 * x] = p[x] & 0xFF;
    out[3 * x + 1] = (p[x] >> 8) & 0xFF;
    out[3 * x + 2] = (p[x] >> 16) & 0xFF;
  }
  for (int i = 3 * width; i % 4; ++i) out[i] = 0;
}

}  // namespace

std::string WriteBmp(const std::filesystem::path& path, ImageView image, int dpi) {
  if (image.width <= 0 || image.height <= 0) return WriteFailure(path, "画像が空です");
  const std::uint32_t row_bytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t data_bytes = row_bytes * static_cast<std::uint32_t>(image.height);
  std::vector<unsigned char> header(54, 0);
  header[0] = 'B';
  header[1] = 'M';
  Put32(header, 2, 54 + data_bytes);
  Put32(header, 10, 54);
  Put32(header, 14, 40);
  Put32(header, 18, static_cast<std::uint32_t>(image.width));
  Put32(header, 22, static_cast<std::uint32_t>(image.height));
  Put16(header, 26, 1);
  Put16(header, 28, 24);
  Put32(header, 34, data_bytes);
  Put32(header, 38, PixelsPerMetre(dpi));
  Put32(header, 42, PixelsPerMetre(dpi));

  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return WriteFailure(path, error);
  bool ok = std::fwrite(header.data(), 1, header.size(), file.Stream()) == header.size();
  // Rows written a mebibyte or so at a time: a write of each row on its own
  // (9 KB at 3000 pixels) cost more than making the rows.
  const std::size_t chunk_rows = std::max<std::size_t>(1, (std::size_t{1} << 20) / row_bytes);
  std::vector<unsigned char> chunk(chunk_rows * row_bytes + kThreeByteSlack, 0);
  for (int y = image.height - 1; ok && y >= 0;) {
    std::size_t rows = 0;
    for (; rows < chunk_rows && y >= 0; ++rows, --y) BgrRow(image.Row(y), image.width, &chunk[rows * row_bytes]);
    ok = std::fwrite(chunk.data(), 1, rows * row_bytes, file.Stream()) == rows * row_bytes;
  }
  if (!ok) return WriteFailure(path, FailureCause(errno));
  if (!file.Commit(error)) return WriteFailure(path, error);
  return {};
}

}  // namespace kartix
