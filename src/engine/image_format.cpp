/*
 * Maps file-name extensions to ImageFormat and back; the two are not exact inverses, since ".jpeg"
 * reads as kJpeg but kJpeg always writes ".jpg".
 */
#include "engine/image_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kartix {

std::optional<ImageFormat> FormatFromExtension(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  // Lowercased through unsigned char, so "MAP.PNG" matches ".png"; a name with no extension gives
  // an empty string and so nullopt.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".png") return ImageFormat::kPng;
  if (ext == ".jpg" || ext == ".jpeg") return ImageFormat::kJpeg;
  if (ext == ".bmp") return ImageFormat::kBmp;
  if (ext == ".svg") return ImageFormat::kSvg;
  if (ext == ".pdf") return ImageFormat::kPdf;
  return std::nullopt;
}

std::string_view ExtensionOf(ImageFormat format) {
  switch (format) {
    case ImageFormat::kPng:
      return ".png";
    case ImageFormat::kJpeg:
      return ".jpg";
    case ImageFormat::kBmp:
      return ".bmp";
    case ImageFormat::kSvg:
      return ".svg";
    case ImageFormat::kPdf:
      return ".pdf";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

}  // namespace kartix
