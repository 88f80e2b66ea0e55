// The map picture as PNG, JPEG or BMP files. Each writer writes the file whole
// or not at all and reports a failure with its cause.
#pragma once

#include <filesystem>
#include <string>

#include "engine/image_format.h"
#include "engine/image_view.h"

namespace kartix {

// The resolution every file carries (PNG pHYs, the JFIF density, the BMP's
// pixels per metre): a screen's for the map pictures, so that an office
// program places them at their pixel size.
inline constexpr int kScreenDpi = 96;

// Pixels per metre for dots per inch, as PNG and BMP hold it.
inline unsigned PixelsPerMetre(int dpi) { return static_cast<unsigned>(dpi / 0.0254 + 0.5); }

// Each returns an empty string on success, else a message naming the file
// and the cause.
std::string WritePng(const std::filesystem::path& path, ImageView image, int dpi = kScreenDpi);
std::string WriteJpeg(const std::filesystem::path& path, ImageView image, int dpi = kScreenDpi);
std::string WriteBmp(const std::filesystem::path& path, ImageView image, int dpi = kScreenDpi);
std::string WriteImage(const std::filesystem::path& path, ImageView image, ImageFormat format, int dpi = kScreenDpi);

}  // namespace kartix
