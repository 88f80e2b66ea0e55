// The file formats the map picture is saved in.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kartix {

// SVG and PDF are drawn as vectors; the others are the raster's pixels.
enum class ImageFormat { kPng, kJpeg, kBmp, kSvg, kPdf };

inline bool IsVector(ImageFormat f) { return f == ImageFormat::kSvg || f == ImageFormat::kPdf; }

// By the file name's extension (.png, .jpg, .jpeg, .bmp, .svg, .pdf, any case).
std::optional<ImageFormat> FormatFromExtension(const std::filesystem::path& path);
std::string_view ExtensionOf(ImageFormat format);  // ".png", ".jpg", ".bmp", ".svg", ".pdf"

}  // namespace kartix
