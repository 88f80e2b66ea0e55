#include "output/image_writers.h"

namespace kartix {

std::string WriteImage(const std::filesystem::path& path, ImageView image, ImageFormat format) {
  switch (format) {
    case ImageFormat::kPng: return WritePng(path, image);
    case ImageFormat::kJpeg: return WriteJpeg(path, image);
    case ImageFormat::kBmp: return WriteBmp(path, image);
  }
  return "unknown format";
}

}  // namespace kartix
