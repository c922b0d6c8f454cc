/*
 * Pins down the bytes of a save file, layer by layer and as a whole. A text is encrypted, turned
 * into Base64 and wrapped in a container made of a fixed head, a length prefix, the characters and
 * one closing byte; decoding undoes these steps in reverse. Damaged data must raise
 * SaveFormatError at whichever layer notices it, while a wrong argument from the caller, such as a
 * key of the wrong length, raises std::invalid_argument.
 */
#include "game/persistence/save_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persistence/save_error.h"
#include "game/persistence/save_settings.h"

namespace ladderfall {
namespace {

const std::string kKey(kDefaultSaveKey);
const std::string kOtherKey = "00000000000000000000000000000000";

// Takes ints because values above 0x7F would be a narrowing error in a list of signed chars.
// Appending one by one also keeps zero bytes, at which a string built from a plain literal would
// end.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// These 22 bytes open every container built in these tests, whatever the text. The length prefix
// therefore starts at offset 22.
const std::string kHead = bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});

// Known answers, made once with the openssl command line and base64 (not with this code).
TEST(SaveCodec, MatchesAnIndependentEncoderByteForByte) {
    // A fixed expected text works because the same plaintext and key have to give the same
    // characters on each call. One character pads to one 16-byte block, hence 24 Base64
    // characters.
    EXPECT_EQ(rijndaelEncrypt("0", kKey), "Qc1Qg9UX87npODO5t2Sfhw==");
    EXPECT_EQ(rijndaelEncrypt(R"([{"card_type":1,"locking":false}])", kKey),
              "Gj9/j+gvkpMpG0TxMB5AYV+4cWUIrrtOQhadz82SJy9vWlZyOjtJIHr7SCOtA4aS");

    const std::string file = encodeSaveFile("0", kKey);
    // 0x18 is 24, the number of Base64 characters that follow, and 0x0B closes the container.
    EXPECT_EQ(file, kHead + bytes({0x18}) + "Qc1Qg9UX87npODO5t2Sfhw==" + bytes({0x0B}));
    EXPECT_EQ(decodeSaveFile(file, kKey), "0");
}

TEST(SaveCodec, FileSizesFollowThePlaintextLength) {
    struct Case {
        std::size_t plaintext;
        std::size_t fileSize;
        std::string prefix;
    };
    // The size is 22 head bytes, the prefix, the Base64 text and 1 closing byte. For 33
    // characters, padding gives 48 cipher bytes and 64 Base64 characters, so 22 + 1 + 64 + 1 = 88.
    // At 80 characters, 96 cipher bytes become 128 characters, and the second prefix byte makes 22
    // + 2 + 128 + 1 = 153.
    const std::vector<Case> cases = {
        {0, 48, bytes({0x18})},          // every one-block value: 16 cipher bytes, 24 characters
        {15, 48, bytes({0x18})},
        {16, 68, bytes({0x2C})},         // a whole block of padding: 32 cipher bytes, 44 characters
        {33, 88, bytes({0x40})},         // the default card list's length
        {79, 132, bytes({0x6C})},
        {80, 153, bytes({0x80, 0x01})},  // 128 characters take the two-byte prefix
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plaintext);
        const std::string text(c.plaintext, 'a');
        const std::string file = encodeSaveFile(text, kKey);
        EXPECT_EQ(file.size(), c.fileSize);
        EXPECT_EQ(file.substr(0, kHead.size()), kHead);
        EXPECT_EQ(file.substr(kHead.size(), c.prefix.size()), c.prefix);
        EXPECT_EQ(static_cast<unsigned char>(file.back()), 0x0B);
        EXPECT_EQ(decodeSaveFile(file, kKey), text);
    }
}

TEST(SaveCodec, LengthPrefixTakesSevenBitsPerByte) {
    // The low seven bits go first, and the top bit says that another byte follows. 128 has seven
    // zero bits and then a 1, giving 0x80 0x01; 16383 is the last length that fits two bytes.
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {0, bytes({0x00})},          {127, bytes({0x7F})},          {128, bytes({0x80, 0x01})},
        {16383, bytes({0xFF, 0x7F})}, {16384, bytes({0x80, 0x80, 0x01})},
    };
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        const std::string text(length, 'Q');
        const std::string container = wrapInContainer(text);
        EXPECT_EQ(container.substr(kHead.size(), prefix.size()), prefix);
        EXPECT_EQ(container.size(), kHead.size() + prefix.size() + length + 1);
        EXPECT_EQ(unwrapContainer(container), text);
    }
}

TEST(SaveCodec, RejectsMalformedContainers) {
    // The intact container is 32 bytes: 22 head, 1 prefix, 8 characters, 1 closing byte. The rows
    // cut or alter it at known places; offset 17, for example, holds the byte that marks a string
    // record.
    const std::string good = wrapInContainer("QUFBQQ==");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"zero-filled", std::string(48, '\0')},
        {"another stream", "PK\x03\x04 not a save"},
        {"header cut short", good.substr(0, 10)},
        {"length cut short", kHead + bytes({0x80})},
        {"string cut short", good.substr(0, good.size() - 3)},
        {"no message end", good.substr(0, good.size() - 1)},
        {"wrong record after the string", good.substr(0, good.size() - 1) + "\x0C"},
        {"trailing bytes", good + "x"},
        {"length beyond the file", kHead + bytes({0xFF, 0xFF, 0x03}) + "abc" + bytes({0x0B})},
        {"length over 31 bits", kHead + bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) + bytes({0x0B})},
        {"six-byte length", kHead + bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}) + bytes({0x0B})},
        {"not a string record", good.substr(0, 17) + "\x05" + good.substr(18)},
    };
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(unwrapContainer(data), SaveFormatError);
        // The whole decoder must pass on the same exception type, not one of its own.
        EXPECT_THROW(decodeSaveFile(data, kKey), SaveFormatError);
    }
}

TEST(SaveCodec, Base64IsStrict) {
    EXPECT_EQ(base64Decode(""), "");
    EXPECT_EQ(base64Decode("QQ=="), "A");
    EXPECT_EQ(base64Decode("QUI="), "AB");
    // These three bytes split into the six-bit values 62, 63, 62, 63, so both non-alphanumeric
    // characters of the alphabet are covered in each direction.
    EXPECT_EQ(base64Decode("+/+/"), "\xFB\xFF\xBF");
    EXPECT_EQ(base64Encode("\xFB\xFF\xBF"), "+/+/");
    // Wrong length, too much padding, padding in the middle, a blank, a line break, the URL
    // alphabet and non-ASCII bytes are each refused, not skipped.
    for (const char* bad : {"QQ=", "Q===", "QQ=A", "Q Q=", "QUJD\n", "-_-_", "QUJ\xC3\xA9"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(base64Decode(bad), SaveFormatError);
    }
}

TEST(SaveCodec, RefusesCiphertextsThatAreNotOursUnderTheKey) {
    const std::string under = rijndaelEncrypt("1500", kOtherKey);
    EXPECT_THROW(rijndaelDecrypt(under, kKey), SaveFormatError);
    EXPECT_EQ(rijndaelDecrypt(under, kOtherKey), "1500");

    EXPECT_THROW(aesDecrypt("", kKey), SaveFormatError);
    EXPECT_THROW(aesDecrypt(std::string(15, 'x'), kKey), SaveFormatError);
    // The length is a whole number of blocks, so the refusal must come from what the bytes decrypt
    // to.
    EXPECT_THROW(aesDecrypt(std::string(32, '\0'), kKey), SaveFormatError);
    // Valid padding around bytes that are not UTF-8 is a wrong key or damage, not a text.
    EXPECT_THROW(rijndaelDecrypt(base64Encode(aesEncrypt("\xFF\xFE", kKey)), kKey), SaveFormatError);
}

TEST(SaveCodec, KeyMustBeThirtyTwoBytesAndIsNeverInTheMessage) {
    const std::string shortKey = "hv7Rk2mQp9TzL4wN8cYs3bJf6gDx1aU";
    try {
        (void)aesEncrypt("0", shortKey);
        FAIL() << "a 31-byte key was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).find(shortKey), std::string::npos);
    }
    // A key one byte too long is reported as the caller's mistake and not as a damaged file,
    // although the data itself is good.
    EXPECT_THROW(decodeSaveFile(encodeSaveFile("0", kKey), kKey + "x"), std::invalid_argument);
}

TEST(SaveCodec, OnlyUtf8TextIsWrittenOrRead) {
    const std::string chinese = "冒险者";
    ASSERT_EQ(chinese.size(), 9u);
    EXPECT_EQ(decodeSaveFile(encodeSaveFile(chinese, kKey), kKey), chinese);
    EXPECT_EQ(aesDecrypt(base64Decode(unwrapContainer(encodeSaveFile(chinese, kKey))), kKey), chinese);

    // In order: a byte UTF-8 never uses, an overlong form, a sequence cut short, a surrogate, a
    // code point above U+10FFFF and a stray continuation byte.
    for (const char* bad : {"\xFF", "\xC0\xAF", "\xE4\xBD", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(isValidUtf8(bad));
        EXPECT_THROW(encodeSaveFile(bad, kKey), std::invalid_argument);
    }
    for (const char* good : {"", "ascii", "\xC2\xA9", "\xE4\xBD\xA0", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"})
        EXPECT_TRUE(isValidUtf8(good)) << good;
}

}  // namespace
}  // namespace ladderfall
