#include "output/image_writers.h"

namespace kartix {

std::string WriteImage(const std::filesystem::path& path, ImageView image, ImageFormat format, int dpi) {
  switch (format) {
    case ImageFormat::kPng:
      return WritePng(path, image, dpi);
    case ImageFormat::kJpeg:
      return WriteJpeg(path, image, dpi);
    case ImageFormat::kBmp:
      return WriteBmp(path, image, dpi);
    case ImageFormat::kSvg:
    case ImageFormat::kPdf:
      break;  // drawn from the redraw's calls, not from pixels
  }
  return "unknown format";
}

}  // namespace kartix
