// The map picture as PNG, JPEG or BMP files. Each writer writes the file whole
// or not at all and reports a failure with its cause.
#pragma once

#include <filesystem>
#include <string>

#include "engine/image_format.h"
#include "engine/image_view.h"

namespace kartix {

// Each returns an empty string on success, else a message naming the file
// and the cause.
std::string WritePng(const std::filesystem::path& path, ImageView image);
std::string WriteJpeg(const std::filesystem::path& path, ImageView image);
std::string WriteBmp(const std::filesystem::path& path, ImageView image);
std::string WriteImage(const std::filesystem::path& path, ImageView image, ImageFormat format);

}  // namespace kartix
