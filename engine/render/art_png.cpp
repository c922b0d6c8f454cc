/*
 * Converts between ArtImage pixels and PNG bytes through libpng's simplified API, turning the
 * failures it reports into ArtError. Both directions pass through a tightly packed RGBA byte
 * buffer, top row first, so the packing of ArtColor stays behind its helper functions. The file
 * functions only move bytes and leave the format to the in-memory ones. The zlib pair works on its
 * own and shares no state with them.
 */
#include "engine/render/art_png.h"

#include <png.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/art_parser.h"

namespace engine {

namespace {

// Checked before the pixel buffer is allocated: at the limit, 16384 x 16384 x 4 bytes is already 1
// GiB.
constexpr png_uint_32 kMaxSide = 16384;

/// Frees libpng's state however the read or write ends.
struct ImageGuard {
    // Not owned: the png_image must be declared before its guard so that it outlives it.
    png_image* image;
    ~ImageGuard() { png_image_free(image); }
};

std::string why(const png_image& image) { return image.message[0] ? image.message : "unknown libpng error"; }

}  // namespace

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t>& data) {
    // compressBound gives the worst-case size, so one call is enough; compress2 then lowers size
    // to the bytes it wrote.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw ArtError("the data cannot be compressed");
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> zlibDecompress(const std::vector<std::uint8_t>& data, std::size_t expectedSize) {
    std::vector<std::uint8_t> out(expectedSize);
    uLongf size = static_cast<uLongf>(expectedSize);
    uLong used = static_cast<uLong>(data.size());
    const int result = uncompress2(out.data(), &size, data.data(), &used);
    if (result == Z_DATA_ERROR) throw ArtError("the compressed data is damaged");
    // Output full with input left over means the stream goes on past expectedSize.
    if (result == Z_BUF_ERROR && size == expectedSize && used < data.size())
        throw ArtError("the compressed data holds more than expected");
    if (result != Z_OK) throw ArtError("the compressed data is incomplete");
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> encodePng(const ArtImage& image) {
    if (image.empty()) throw ArtError("an empty picture has no PNG form");
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::size_t i = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const ArtColor c = image.at(x, y);
            raw[i++] = artRed(c);
            raw[i++] = artGreen(c);
            raw[i++] = artBlue(c);
            raw[i++] = artAlpha(c);
        }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(w);
    png.height = static_cast<png_uint_32>(h);
    png.format = PNG_FORMAT_RGBA;
    const ImageGuard guard{&png};
    // The first call has no destination and only reports the size needed; the second writes. A row
    // stride of 0 means rows without padding, which is how raw is filled.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, raw.data(), 0, nullptr))
        throw ArtError("the picture cannot be written as PNG: " + why(png));
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, raw.data(), 0, nullptr))
        throw ArtError("the picture cannot be written as PNG: " + why(png));
    out.resize(size);
    return out;
}

void writePng(const std::filesystem::path& file, const ArtImage& image) {
    // Encoded before the file is opened, so a picture that cannot be encoded leaves an existing
    // file untouched.
    const auto bytes = encodePng(image);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw ArtError("cannot write " + file.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw ArtError("cannot write " + file.string());
}

ArtImage decodePng(const std::vector<std::uint8_t>& bytes) {
    // The length test comes first because png_sig_cmp reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) throw ArtError("not a PNG file");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const ImageGuard guard{&png};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw ArtError("the PNG file cannot be read: " + why(png));
    if (png.width > kMaxSide || png.height > kMaxSide) throw ArtError("the PNG picture has an unusable size");
    // Asks libpng to convert whatever the file holds; it must be set before PNG_IMAGE_SIZE, which
    // derives the buffer size from the format.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
        throw ArtError("the PNG file cannot be read: " + why(png));
    ArtImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    std::size_t i = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x, i += 4)
            image.set(x, y, artRgba(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]));
    return image;
}

ArtImage readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ArtError("cannot read " + file.string());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes);
}

}  // namespace engine
