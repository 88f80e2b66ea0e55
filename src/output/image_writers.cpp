#include "output/image_writers.h"

#include <algorithm>
#include <cctype>

namespace kartix {

ImageView ViewOf(const Raster& raster, int width, int height) {
  return {raster.Width() > 0 ? raster.Row(0) : nullptr, std::min(width, raster.Width()),
          std::min(height, raster.Height()), static_cast<std::size_t>(raster.Width())};
}

std::optional<ImageFormat> FormatFromExtension(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".png") return ImageFormat::kPng;
  if (ext == ".jpg" || ext == ".jpeg") return ImageFormat::kJpeg;
  if (ext == ".bmp") return ImageFormat::kBmp;
  return std::nullopt;
}

std::string_view ExtensionOf(ImageFormat format) {
  switch (format) {
    case ImageFormat::kPng: return ".png";
    case ImageFormat::kJpeg: return ".jpg";
    case ImageFormat::kBmp: return ".bmp";
  }
  return "";
}

std::string WriteImage(const std::filesystem::path& path, ImageView image, ImageFormat format) {
  switch (format) {
    case ImageFormat::kPng: return WritePng(path, image);
    case ImageFormat::kJpeg: return WriteJpeg(path, image);
    case ImageFormat::kBmp: return WriteBmp(path, image);
  }
  return "unknown format";
}

}  // namespace kartix
