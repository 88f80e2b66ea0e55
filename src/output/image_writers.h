// The map picture as PNG, JPEG or BMP files. Each writer writes the file whole
// or not at all and reports a failure with its cause.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/raster.h"

namespace kartix {

// A rectangle of pixels to write: rows of `stride` pixels from `pixels`.
struct ImageView {
  const Pixel* pixels = nullptr;
  int width = 0, height = 0;
  std::size_t stride = 0;
  const Pixel* Row(int y) const { return pixels + static_cast<std::size_t>(y) * stride; }
};

// The top left width x height pixels of a raster.
ImageView ViewOf(const Raster& raster, int width, int height);

enum class ImageFormat { kPng, kJpeg, kBmp };

// By the file name's extension (.png, .jpg, .jpeg, .bmp, any case).
std::optional<ImageFormat> FormatFromExtension(const std::filesystem::path& path);
std::string_view ExtensionOf(ImageFormat format);  // ".png", ".jpg", ".bmp"

// Each returns an empty string on success, else a message naming the file
// and the cause.
std::string WritePng(const std::filesystem::path& path, ImageView image);
std::string WriteJpeg(const std::filesystem::path& path, ImageView image);
std::string WriteBmp(const std::filesystem::path& path, ImageView image);
std::string WriteImage(const std::filesystem::path& path, ImageView image, ImageFormat format);

}  // namespace kartix
