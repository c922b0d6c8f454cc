#pragma once
// PNG files for the art: screenshots, the sprite sheet, and reading them back in tests.
// Written as 8-bit RGBA; read from any PNG file libpng reads (greyscale, RGB, palette,
// with or without alpha, interlaced or not), as 8-bit RGBA.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/art_image.h"

namespace engine {

std::vector<std::uint8_t> encodePng(const ArtImage& image);
/// Throws ArtError when the file cannot be written.
void writePng(const std::filesystem::path& file, const ArtImage& image);

/// Throws ArtError for a damaged or unsupported file.
ArtImage decodePng(const std::vector<std::uint8_t>& bytes);
ArtImage readPng(const std::filesystem::path& file);

/// The zlib stream inside a PNG (zlib's own compressor); decompressing throws ArtError for a
/// damaged stream or one that does not hold `expectedSize` bytes.
std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t>& data);
std::vector<std::uint8_t> zlibDecompress(const std::vector<std::uint8_t>& data, std::size_t expectedSize);

}  // namespace engine
