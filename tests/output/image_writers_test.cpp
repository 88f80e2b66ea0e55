#include "output/image_writers.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <csetjmp>
#include <fstream>
#include <random>
#include <vector>

#include "decode_png.h"
#include "scratch_folder.h"

namespace kartix {
namespace {

namespace fs = std::filesystem;

class ImageWritersTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // A picture with flat areas, lines and noise, larger than its visible part.
    raster_ = Raster(40, 30, 0x00FFFF00);
    std::mt19937 rng(3);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        if (x > 20) raster_.At(x, y) = ToPixel(rng() & 0xFFFFFF);
        if (y == 10) raster_.At(x, y) = ToPixel(0x000000FF);
      }
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    return out;
  }
  Raster raster_;
};

// Decodes with libpng into 0x00BBGGRR colours.
std::vector<Colour> DecodePng(const fs::path& path, int& w, int& h) {
  const std::vector<unsigned char> rgb = DecodePngRgb(path, w, h);
  std::vector<Colour> out;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) out.push_back(rgb[i] | rgb[i + 1] << 8 | rgb[i + 2] << 16);
  return out;
}

std::vector<Colour> DecodeJpeg(const fs::path& path, int& w, int& h) {
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&cinfo);
  FILE* f = std::fopen(path.c_str(), "rb");
  EXPECT_TRUE(f);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  w = cinfo.output_width;
  h = cinfo.output_height;
  std::vector<unsigned char> row(w * 3);
  std::vector<Colour> out;
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW r = row.data();
    jpeg_read_scanlines(&cinfo, &r, 1);
    for (int x = 0; x < w; ++x) out.push_back(row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(f);
  return out;
}

// Rows of fewer pixels than a step of four, and of one to three past steps.
TEST_F(ImageWritersTest, PngDecodesToExactlyThePicture) {
  const fs::path path = dir_ / "map.png";
  for (const int width : {1, 2, 3, 4, 5, 6, 7, 32}) {
    ASSERT_EQ(WritePng(path, ViewOf(raster_, width, 24)), "");
    int w, h;
    const auto pixels = DecodePng(path, w, h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, 24);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(pixels[y * w + x], raster_.ColourAt(x, y)) << width << ": " << x << "," << y;
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"map.png"});  // no temporary file left
}

// A picture large enough to be deflated in two halves at once (a mebipixel
// or more): flat rows, repeated rows and noise on both sides of the halves'
// meeting row decode to exactly the picture (libpng checks every chunk and
// the stream's sum).
TEST_F(ImageWritersTest, PngOfALargePictureDeflatedInHalvesDecodesToThePicture) {
  for (auto [width, height] : {std::pair{1101, 1000}, std::pair{32768, 33}}) {
    Raster large(width, height, 0x00C08040);
    std::mt19937 rng(7);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if ((y / 7 + x / 50) % 3 == 0 || y % 16 == 0) large.At(x, y) = ToPixel(rng() & 0xFFFFFF);
    const fs::path path = dir_ / "large.png";
    ASSERT_EQ(WritePng(path, ViewOf(large, width, height)), "");
    int w, h;
    const auto pixels = DecodePng(path, w, h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(pixels[y * w + x], large.ColourAt(x, y)) << x << "," << y;
  }
}

TEST_F(ImageWritersTest, JpegIsBaselineAndClose) {
  const fs::path path = dir_ / "map.jpg";
  ASSERT_EQ(WriteJpeg(path, ViewOf(raster_, 20, 30)), "");  // the flat part and the line
  int w, h;
  const auto pixels = DecodeJpeg(path, w, h);
  ASSERT_EQ(w, 20);
  ASSERT_EQ(h, 30);
  // Away from the red line the flat water survives within a dozen levels,
  // channel for channel (a swapped channel order would be off by 255).
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < w; ++x)
      for (int s = 0; s < 24; s += 8)
        ASSERT_NEAR(int(pixels[y * w + x] >> s & 0xFF), int(raster_.ColourAt(x, y) >> s & 0xFF), 12);
  // A baseline frame: the SOF0 marker.
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);
}

TEST_F(ImageWritersTest, BmpIsBottomUpBgrWithPaddedRows) {
  const fs::path path = dir_ / "map.bmp";
  ASSERT_EQ(WriteBmp(path, ViewOf(raster_, 3, 2)), "");
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(b.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
  EXPECT_EQ(b.substr(0, 2), "BM");
  auto u32 = [&](int at) {
    return std::uint32_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16 |
                         std::uint8_t(b[at + 3]) << 24);
  };
  EXPECT_EQ(u32(2), b.size());
  EXPECT_EQ(u32(18), 3u);
  EXPECT_EQ(u32(22), 2u);
  EXPECT_EQ(std::uint8_t(b[28]), 24);
  // The first stored row is the picture's bottom row (y = 1): water, blue byte first.
  EXPECT_EQ(std::uint8_t(b[54]), 0xFF);
  EXPECT_EQ(std::uint8_t(b[55]), 0xFF);
  EXPECT_EQ(std::uint8_t(b[56]), 0x00);
}

// Every pixel's blue, green and red bytes, bottom row first, and the rows'
// padding 0: in rows of one and two pixels, and in rows of many steps of
// four with none to three pixels over, more of them than one mebibyte
// written at once holds.
TEST_F(ImageWritersTest, BmpHoldsEveryPixelAcrossItsWrites) {
  for (const int width : {1, 2, 1101, 1102, 1103, 1104}) {
    const int height = 400;
    Raster large(width, height, 0x00C08040);
    std::mt19937 rng(width);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) large.At(x, y) = ToPixel(rng() & 0xFFFFFF);
    const fs::path path = dir_ / "large.bmp";
    ASSERT_EQ(WriteBmp(path, ViewOf(large, width, height)), "");
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), {});
    const std::size_t row_bytes = (3 * width + 3) / 4 * 4;
    ASSERT_EQ(b.size(), 54 + row_bytes * height);
    for (int y = 0; y < height; ++y) {
      const std::size_t row = 54 + row_bytes * (height - 1 - y);
      for (int x = 0; x < width; ++x) {
        // Blue first; a colour holds red in its lowest byte.
        const Colour stored = std::uint8_t(b[row + 3 * x + 2]) | std::uint8_t(b[row + 3 * x + 1]) << 8 |
                              std::uint8_t(b[row + 3 * x]) << 16;
        ASSERT_EQ(stored, large.ColourAt(x, y)) << width << " wide: " << x << "," << y;
      }
      for (std::size_t i = 3 * width; i < row_bytes; ++i) ASSERT_EQ(b[row + i], 0) << width << " wide, row " << y;
    }
  }
  EXPECT_NE(WriteBmp(dir_ / "empty.bmp", ViewOf(raster_, 0, 0)), "");
}

// Each file says how large its pixels are: a screen's 96 dpi for the map
// pictures, the chosen resolution for print (3780 and 11811 pixels per
// metre, 96 and 300 dots per inch), as each format writes it.
TEST_F(ImageWritersTest, EveryFileCarriesItsResolution) {
  const auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  const auto be32 = [](const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at]) << 24 | std::uint8_t(b[at + 1]) << 16 | std::uint8_t(b[at + 2]) << 8 |
                         std::uint8_t(b[at + 3]));
  };
  for (const auto& [dpi, per_metre] : {std::pair{kScreenDpi, 3780u}, std::pair{300, 11811u}}) {
    ASSERT_EQ(WriteImage(dir_ / "m.png", ViewOf(raster_, 8, 8), ImageFormat::kPng, dpi), "");
    const std::string png = bytes(dir_ / "m.png");
    const std::size_t phys = png.find("pHYs");
    ASSERT_NE(phys, std::string::npos);
    EXPECT_EQ(be32(png, phys + 4), per_metre);
    EXPECT_EQ(be32(png, phys + 8), per_metre);
    EXPECT_EQ(png[phys + 12], 1);  // the metre
    ASSERT_EQ(WriteImage(dir_ / "m.jpg", ViewOf(raster_, 8, 8), ImageFormat::kJpeg, dpi), "");
    const std::string jpg = bytes(dir_ / "m.jpg");
    const std::size_t jfif = jpg.find(std::string("JFIF\0", 5));
    ASSERT_NE(jfif, std::string::npos);
    EXPECT_EQ(jpg[jfif + 7], 1);  // dots per inch
    EXPECT_EQ(std::uint8_t(jpg[jfif + 8]) << 8 | std::uint8_t(jpg[jfif + 9]), dpi);
    EXPECT_EQ(std::uint8_t(jpg[jfif + 10]) << 8 | std::uint8_t(jpg[jfif + 11]), dpi);
    ASSERT_EQ(WriteImage(dir_ / "m.bmp", ViewOf(raster_, 8, 8), ImageFormat::kBmp, dpi), "");
    const std::string bmp = bytes(dir_ / "m.bmp");
    for (std::size_t at : {38u, 42u})
      EXPECT_EQ(std::uint32_t(std::uint8_t(bmp[at]) | std::uint8_t(bmp[at + 1]) << 8 | std::uint8_t(bmp[at + 2]) << 16),
                per_metre);
  }
}

TEST_F(ImageWritersTest, AFailedWriteKeepsTheOldFileAndNamesTheCause) {
  const fs::path path = dir_ / "map.png";
  std::ofstream(path) << "the user's earlier picture";
  // A file cannot be written into a folder the program may not write to.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  const bool can_still_write = ::access(dir_.c_str(), W_OK) == 0;  // root ignores permissions
  if (!can_still_write) {
    const std::string error = WritePng(path, ViewOf(raster_, 10, 10));
    EXPECT_NE(error.find("map.png"), std::string::npos) << error;
  }
  fs::permissions(dir_, fs::perms::owner_all);
  // A missing folder fails the same way, for root too.
  const std::string error = WriteBmp(dir_ / "no-such-folder" / "map.bmp", ViewOf(raster_, 10, 10));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos);
  EXPECT_NE(error.find("（保存先のフォルダがありません）"), std::string::npos) << error;
  // A folder of the file's name is not overwritten.
  fs::create_directories(dir_ / "taken.jpg");
  EXPECT_NE(WriteJpeg(dir_ / "taken.jpg", ViewOf(raster_, 10, 10)), "");
  std::ifstream in(path);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "the user's earlier picture");
}

// A write that fails half way (here the file size limit, as a full disk
// would) leaves the earlier file as it was and no partial file beside it.
TEST_F(ImageWritersTest, AWriteFailingHalfWayLeavesNoPartialFile) {
  Raster noise(200, 200);
  std::mt19937 rng(9);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) noise.At(x, y) = ToPixel(rng() & 0xFFFFFF);
  rlimit old_limit;
  getrlimit(RLIMIT_FSIZE, &old_limit);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  for (const char* name : {"map.png", "map.jpg", "map.bmp"}) {
    const fs::path path = dir_ / name;
    std::ofstream(path) << "old";
    rlimit small = old_limit;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = WriteImage(path, ViewOf(noise, 200, 200), *FormatFromExtension(path));
    setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_NE(error.find(name), std::string::npos) << error;
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "old") << name;
    fs::remove(path);
    EXPECT_TRUE(Entries().empty()) << name;
  }
  std::signal(SIGXFSZ, old_handler);
}

TEST(ImageFormat, ByExtension) {
  EXPECT_EQ(FormatFromExtension("a/b.PNG"), ImageFormat::kPng);
  EXPECT_EQ(FormatFromExtension("x.jpeg"), ImageFormat::kJpeg);
  EXPECT_EQ(FormatFromExtension("x.Jpg"), ImageFormat::kJpeg);
  EXPECT_EQ(FormatFromExtension("x.bmp"), ImageFormat::kBmp);
  EXPECT_EQ(FormatFromExtension("x.Svg"), ImageFormat::kSvg);
  EXPECT_EQ(FormatFromExtension("x.pdf"), ImageFormat::kPdf);
  EXPECT_FALSE(FormatFromExtension("x.txt"));
  EXPECT_FALSE(FormatFromExtension("png"));
  EXPECT_EQ(ExtensionOf(ImageFormat::kJpeg), ".jpg");
  EXPECT_EQ(ExtensionOf(ImageFormat::kSvg), ".svg");
}

}  // namespace
}  // namespace kartix
