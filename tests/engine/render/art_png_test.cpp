// PNG writing and reading, and the deflate stream inside.
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/render/art_parser.h"
#include "engine/render/art_png.h"

namespace {
using namespace engine;

ArtImage sample() {
    // Flat areas (which compress to long matches), noise (which does not) and alpha.
    ArtImage image(97, 61);
    std::mt19937 random(3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ArtColor c = x < 40 ? artRgba(20, 16, 28) : static_cast<ArtColor>(random());
            if (y > 50) c = artRgba(static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y), 90, static_cast<std::uint8_t>(x));
            image.set(x, y, c);
        }
    return image;
}

TEST(ArtPng, APictureComesBackAsItWasWritten) {
    const ArtImage image = sample();
    const auto bytes = encodePng(image);
    EXPECT_EQ(decodePng(bytes), image);
    // The flat part must have been compressed: well below the raw size.
    EXPECT_LT(bytes.size(), static_cast<std::size_t>(image.width() * image.height() * 4));
}

TEST(ArtPng, PicturesTheGamesFirstWriterMadeReadTheSameAndWriteBackTheSame) {
    // Written by the writer the game had before it used libpng, from the same sample.
    const auto file = std::filesystem::path(LADDERFALL_ASSET_DIR) / ".." / "tests" / "engine" / "render" / "data" /
                      "sample_by_the_first_writer.png";
    const ArtImage before = readPng(file);
    EXPECT_EQ(before, sample());
    EXPECT_EQ(decodePng(encodePng(before)), before);
}

/// A PNG file as other tools write it: the header's fields, extra chunks, and the rows
/// (each with its filter byte) compressed by zlib.
std::vector<std::uint8_t> pngFile(int width, int height, int depth, int colourType,
                                  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& extra,
                                  const std::vector<std::uint8_t>& rows) {
    std::vector<std::uint8_t> out{137, 80, 78, 71, 13, 10, 26, 10};
    auto chunk = [&out](const std::string& type, const std::vector<std::uint8_t>& data) {
        const auto n = static_cast<std::uint32_t>(data.size());
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(n >> s));
        std::vector<std::uint8_t> body(type.begin(), type.end());
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        const auto crc = static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(crc >> s));
    };
    std::vector<std::uint8_t> header;
    for (const int v : {width, height})
        for (int s = 24; s >= 0; s -= 8) header.push_back(static_cast<std::uint8_t>(v >> s));
    header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
    chunk("IHDR", header);
    for (const auto& [type, data] : extra) chunk(type, data);
    chunk("IDAT", zlibCompress(rows));
    chunk("IEND", {});
    return out;
}

TEST(ArtPng, GreyPaletteAndGreyAlphaFilesReadAsRgba) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        std::vector<ArtColor> pixels;
    } cases[] = {
        {"grey", pngFile(2, 1, 8, 0, {}, {0, 0x10, 0xf0}), {artRgba(0x10, 0x10, 0x10), artRgba(0xf0, 0xf0, 0xf0)}},
        {"grey with alpha", pngFile(2, 1, 8, 4, {}, {0, 0x40, 0x80, 0xff, 0x00}),
         {artRgba(0x40, 0x40, 0x40, 0x80), artRgba(0xff, 0xff, 0xff, 0)}},
        {"palette with transparency",
         pngFile(3, 1, 8, 3, {{"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}}, {"tRNS", {0, 128}}}, {0, 0, 1, 2}),
         {artRgba(255, 0, 0, 0), artRgba(0, 255, 0, 128), artRgba(0, 0, 255, 255)}},
        {"RGB, second row filtered by the row above", pngFile(1, 2, 8, 2, {}, {0, 10, 20, 30, 2, 5, 5, 5}),
         {artRgba(10, 20, 30), artRgba(15, 25, 35)}},
    };
    for (const auto& c : cases) {
        const ArtImage image = decodePng(c.file);
        EXPECT_EQ(image.pixels(), c.pixels) << c.what;
    }
}

TEST(ArtPng, TheCompressorKeepsEveryByteAcrossLongRunsAndFarMatches) {
    std::vector<std::uint8_t> data(70000);
    std::mt19937 random(9);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = i < 1000 ? 7 : static_cast<std::uint8_t>(random() % 4);
    for (std::size_t i = 40000; i < 40300; ++i) data[i] = data[i - 32768];  // a match at the window's far end
    EXPECT_EQ(zlibDecompress(zlibCompress(data), data.size()), data);
    EXPECT_EQ(zlibDecompress(zlibCompress({}), 0), std::vector<std::uint8_t>{});
}

TEST(ArtPng, StoredBlocksAsOtherToolsWriteThemAreRead) {
    // zlib header, one final stored block of three bytes, then the checksum of "abc".
    const std::vector<std::uint8_t> stream{0x78, 0x01, 0x01, 0x03, 0x00, 0xfc, 0xff, 'a', 'b', 'c', 0x02, 0x4d, 0x01, 0x27};
    EXPECT_EQ(zlibDecompress(stream, 3), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST(ArtPng, DamagedFilesAreRefusedWithAReason) {
    const auto good = encodePng(sample());
    auto badCrc = good;
    badCrc[20] ^= 0xff;  // inside the header chunk
    auto truncated = good;
    truncated.resize(good.size() / 2);
    const std::vector<std::vector<std::uint8_t>> cases{{}, {1, 2, 3}, badCrc, truncated};
    for (const auto& bytes : cases) EXPECT_THROW(decodePng(bytes), ArtError);
    EXPECT_THROW(zlibDecompress({0x78, 0x01, 0x07, 0, 0, 0, 0}, 10), ArtError);  // a block of an unknown kind
}

}  // namespace
