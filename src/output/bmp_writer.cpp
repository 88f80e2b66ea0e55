// 24-bit BMP: a file header, an information header and rows of blue, green,
// red bytes from the bottom row up, each padded to four bytes.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "output/image_writers.h"

namespace kartix {

namespace {

void Put16(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

}  // namespace

std::string WriteBmp(const std::filesystem::path& path, ImageView image, int dpi) {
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
  std::vector<unsigned char> row(row_bytes, 0);
  for (int y = image.height - 1; ok && y >= 0; --y) {
    const Pixel* p = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
      row[3 * x] = p[x] & 0xFF;
      row[3 * x + 1] = (p[x] >> 8) & 0xFF;
      row[3 * x + 2] = (p[x] >> 16) & 0xFF;
    }
    ok = std::fwrite(row.data(), 1, row.size(), file.Stream()) == row.size();
  }
  if (!ok) return WriteFailure(path, FailureCause(errno));
  if (!file.Commit(error)) return WriteFailure(path, error);
  return {};
}

}  // namespace kartix
