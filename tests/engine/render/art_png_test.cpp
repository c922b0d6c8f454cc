// PNG writing and reading, and the deflate stream inside.
#include <gtest/gtest.h>

#include <random>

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
