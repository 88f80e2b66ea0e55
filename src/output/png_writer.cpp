// PNG through libpng: 8-bit RGB rows with the Up filter, deflated by zlib's
// run-length strategy. Maps are large flat areas that repeat from row to row;
// this writes a 3000-pixel map three times faster than libpng's adaptive
// filters at the default level, for files about one and a half times larger.
#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "output/image_writers.h"

namespace kartix {

namespace {

struct PngErrors {
  std::string message;
};

void OnPngError(png_structp png, png_const_charp message) {
  static_cast<PngErrors*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// Everything libpng touches between setjmp and a longjmp lives here, so no
// object with a destructor is skipped by the jump.
bool Encode(std::FILE* out, ImageView image, int dpi, unsigned char* rgb, PngErrors& errors) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
  if (!png) {
    errors.message = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, PixelsPerMetre(dpi), PixelsPerMetre(dpi), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  // Pixels are blue, green, red and a filler byte in memory: each row is
  // turned into red, green, blue here, several times quicker than libpng's
  // own transformations.
  for (int y = 0; y < image.height; ++y) {
    const Pixel* p = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
      rgb[3 * x] = static_cast<unsigned char>(p[x] >> 16);
      rgb[3 * x + 1] = static_cast<unsigned char>(p[x] >> 8);
      rgb[3 * x + 2] = static_cast<unsigned char>(p[x]);
    }
    png_write_row(png, rgb);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string WritePng(const std::filesystem::path& path, ImageView image, int dpi) {
  if (image.width <= 0 || image.height <= 0) return WriteFailure(path, "画像が空です");
  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return WriteFailure(path, error);
  PngErrors errors;
  std::vector<unsigned char> row(3 * static_cast<std::size_t>(image.width));
  if (!Encode(file.Stream(), image, dpi, row.data(), errors))
    return WriteFailure(path, std::ferror(file.Stream()) ? FailureCause(errno) : errors.message);
  if (!file.Commit(error)) return WriteFailure(path, error);
  return {};
}

}  // namespace kartix
