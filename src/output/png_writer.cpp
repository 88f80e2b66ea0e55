// PNG through libpng: 8-bit RGB rows with the Up filter, deflated as zlib's
// run-length strategy deflates them (by RunDeflater, several times sooner),
// with zlib's checksum (taken by Adler32, sixteen bytes at a step). Maps are
// large flat areas that repeat from row to row; this writes a 3000-pixel map
// many times faster than libpng's adaptive filters at the default level, for
// files about one and a half times larger.
//
// Deflating is most of a PNG's writing, and it runs on the two cores: the
// upper and the lower half of the rows each deflated by a stream of its own,
// the upper one ending on a byte boundary without closing the data (as a
// sync flush does), so that the two follow each other as one zlib stream.
// The lower half loses only its first row's back-reference into the upper
// one; its checksum joins the upper's. libpng writes the chunks around them.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <png.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/row_halves.h"
#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "output/adler32.h"
#include "output/image_writers.h"
#include "output/run_deflate.h"
#include "output/three_byte_pixels.h"

namespace kartix {

namespace {

using Bytes = std::vector<unsigned char>;

// One half's rows, filtered and deflated: raw deflate data, the adler32 and
// the length of the filtered bytes it holds.
struct DeflatedRows {
  Bytes data;
  uLong adler = 1;
  std::size_t length = 0;
};

// A row's Up-filtered red, green and blue bytes: each byte less the one above
// it, modulo 256. Pixels are blue, green, red and a filler byte in memory.
// Four pixels at a step: their bytes subtracted at once, blue and red swapped
// in each, the filler dropped; `rgb` has kThreeByteSlack bytes of room after
// the row.
void UpFiltered(const Pixel* row, const Pixel* above, int width, unsigned char* rgb) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i low_byte = _mm_set1_epi32(0xFF), middle_byte = _mm_set1_epi32(0xFF00);
  for (; x + 4 <= width; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i b = above ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x)) : _mm_setzero_si128();
    const __m128i d = _mm_sub_epi8(a, b);
    // Each pixel as red, green, blue from its lowest byte up, the top byte 0.
    const __m128i swapped =
        _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_epi32(d, 16), low_byte), _mm_and_si128(d, middle_byte)),
                     _mm_slli_epi32(_mm_and_si128(d, low_byte), 16));
    StoreThreeByteFour(swapped, rgb + 3 * x);
  }
#endif
  for (; x < width; ++x) {
    const Pixel a = row[x], b = above ? above[x] : 0;
    rgb[3 * x] = static_cast<unsigned char>((a >> 16) - (b >> 16));
    rgb[3 * x + 1] = static_cast<unsigned char>((a >> 8) - (b >> 8));
    rgb[3 * x + 2] = static_cast<unsigned char>(a - b);
  }
}

// Rows [top, bottom) as PNG scanlines (a filter byte, then each byte less the
// one above it), deflated; `last` closes the data, else it ends on a byte
// boundary for the next half to follow.
DeflatedRows DeflateRows(ImageView image, int top, int bottom, bool last) {
  DeflatedRows out;
  if (top >= bottom) return out;
  const std::size_t line = 1 + 3 * static_cast<std::size_t>(image.width);
  Bytes scanline(line + kThreeByteSlack);
  scanline[0] = 2;  // Up
  RunDeflater deflater;
  for (int y = top; y < bottom; ++y) {
    UpFiltered(image.Row(y), y > 0 ? image.Row(y - 1) : nullptr, image.width, scanline.data() + 1);
    out.adler = Adler32(static_cast<std::uint32_t>(out.adler), scanline.data(), line);
    out.length += line;
    deflater.Add(scanline.data(), line);
  }
  out.data = deflater.Finish(last);
  return out;
}

// Below this many pixels one stream deflates the picture sooner than a
// thread starts: a process's first thread costs about a millisecond
// (kartix-render's 600-pixel map was written sooner by one stream, its
// 2400-pixel map by two).
constexpr long long kDeflatePixelsWorthAThread = 1 << 20;

// The picture's rows, filtered and deflated in two halves.
std::array<DeflatedRows, 2> DeflatePicture(ImageView image) {
  std::array<DeflatedRows, 2> halves;
  InRowHalves(
      image.width, 0, image.height,
      [&](int half, int top, int bottom) { halves[half] = DeflateRows(image, top, bottom, bottom == image.height); },
      kDeflatePixelsWorthAThread);
  return halves;
}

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
bool Encode(std::FILE* out, ImageView image, int dpi, const std::array<DeflatedRows, 2>& halves, PngErrors& errors) {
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
  png_write_info(png, info);
  // One image data chunk: the zlib stream's header, the halves one after
  // the other, and the checksum of all the filtered bytes.
  const unsigned char header[2] = {0x78, 0x01};  // deflate, a 32 KB window, the fastest level
  const uLong adler = adler32_combine(halves[0].adler, halves[1].adler, static_cast<z_off_t>(halves[1].length));
  const unsigned char checksum[4] = {static_cast<unsigned char>(adler >> 24), static_cast<unsigned char>(adler >> 16),
                                     static_cast<unsigned char>(adler >> 8), static_cast<unsigned char>(adler)};
  const std::size_t length = sizeof header + halves[0].data.size() + halves[1].data.size() + sizeof checksum;
  if (length > PNG_UINT_31_MAX) png_error(png, "image data too large for a chunk");
  png_write_chunk_start(png, reinterpret_cast<png_const_bytep>("IDAT"), static_cast<png_uint_32>(length));
  png_write_chunk_data(png, header, sizeof header);
  for (const DeflatedRows& h : halves) png_write_chunk_data(png, h.data.data(), h.data.size());
  png_write_chunk_data(png, checksum, sizeof checksum);
  png_write_chunk_end(png);
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string WritePng(const std::filesystem::path& path, ImageView image, int dpi) {
  if (image.width <= 0 || image.height <= 0) return WriteFailure(path, "画像が空です");
  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return WriteFailure(path, error);
  std::array<DeflatedRows, 2> halves;
  try {
    halves = DeflatePicture(image);
  } catch (const std::bad_alloc&) {
    return WriteFailure(path, "メモリが足りません");
  }
  PngErrors errors;
  if (!Encode(file.Stream(), image, dpi, halves, errors))
    return WriteFailure(path, std::ferror(file.Stream()) ? FailureCause(errno) : errors.message);
  if (!file.Commit(error)) return WriteFailure(path, error);
  return {};
}

}  // namespace kartix
