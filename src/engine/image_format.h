// The file formats the map picture is saved in.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kartix {

enum class ImageFormat { kPng, kJpeg, kBmp };

// By the file name's extension (.png, .jpg, .jpeg, .bmp, any case).
std::optional<ImageFormat> FormatFromExtension(const std::filesystem::path& path);
std::string_view ExtensionOf(ImageFormat format);  // ".png", ".jpg", ".bmp"

}  // namespace kartix
