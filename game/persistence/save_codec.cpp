/*
 * Turns a value text into the bytes of a save file and back. Writing checks for UTF-8, encrypts,
 * encodes as Base64 and wraps the result in the container; reading undoes these steps in reverse
 * and checks the UTF-8 last. Each layer validates its own input, so the first one that fails
 * decides the message. Bad file bytes raise SaveFormatError, while a key of the wrong length or a
 * failing cipher raises a standard exception, which lets callers tell a damaged save from a fault
 * on their own side. The only state kept between calls is the cipher pointer.
 */
#include "game/persistence/save_codec.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "game/persistence/save_error.h"

namespace ladderfall {

namespace {

// Stream header (record 0x00: root id 1, header id -1, version 1.0) and the head of the
// string record (0x06, object id 1). Every save starts with exactly these 22 bytes.
constexpr std::array<unsigned char, 22> kHead = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00,
};
constexpr unsigned char kMessageEnd = 0x0B;
constexpr std::size_t kBlock = 16;

// OpenSSL works on unsigned char. The view overload serves inputs, the string overload output
// buffers, which must already be sized because writing through data() does not grow them.
const unsigned char* bytesOf(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytesOf(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

void requireKey(std::string_view key) {
    if (key.size() != kSaveKeyBytes)
        throw std::invalid_argument("the save key must be " + std::to_string(kSaveKeyBytes) + " bytes, not " +
                                    std::to_string(key.size()));
}

// Fetched once: an implicit fetch on every call costs more than encrypting a save.
const EVP_CIPHER* aes256Ecb() {
    static const EVP_CIPHER* const cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
        // A null fetch falls back to the built-in cipher object, so callers always get a usable
        // pointer. The static is initialised once, even with several threads.
        return fetched ? fetched : EVP_aes_256_ecb();
    }();
    return cipher;
}

// Lets the unique_ptr release the context on every path, including the throws in the middle of
// encrypting or decrypting.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

CipherContext newContext() {
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::runtime_error("out of memory for the cipher");
    return ctx;
}

// Gives -1 for "=" too, so a caller must leave the padding out of the range it checks.
int base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

// The length is capped at INT32_MAX because unwrapContainer refuses anything larger. Such a length
// has 31 bits and fits in five 7-bit groups, hence the 5 in the reserve.
std::string wrapInContainer(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("save text too long");
    std::string out;
    out.reserve(kHead.size() + 5 + text.size() + 1);
    out.append(reinterpret_cast<const char*>(kHead.data()), kHead.size());
    // Seven bits per byte, lowest group first, high bit on every byte but the last.
    auto n = static_cast<std::uint32_t>(text.size());
    // For 300 the loop writes 0xAC (the low bits 0x2C plus the high bit) and leaves 2, which is
    // written after it as 0x02. Lengths under 128 skip the loop and take one byte.
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
    out.append(text);
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

std::string unwrapContainer(std::string_view bytes) {
    if (bytes.empty()) throw SaveFormatError("the file is empty");
    // Whatever part of the header is present is compared before its length is checked, so a short
    // file of another format is reported as foreign and only a true prefix as truncated.
    const std::size_t head = std::min(bytes.size(), kHead.size());
    for (std::size_t i = 0; i < head; ++i)
        if (static_cast<unsigned char>(bytes[i]) != kHead[i])
            throw SaveFormatError(i < 17 ? "not a save container (unexpected stream header)"
                                         : "not a save container (the root is not one string)");
    if (bytes.size() < kHead.size()) throw SaveFormatError("truncated container (the header is cut short)");

    std::size_t at = kHead.size();
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five bytes, or 35 bits. The 64-bit total therefore cannot overflow
        // before the range check below.
        if (shift > 28) throw SaveFormatError("the string length prefix is longer than five bytes");
        if (at >= bytes.size()) throw SaveFormatError("truncated container (the string length is cut short)");
        const auto b = static_cast<unsigned char>(bytes[at++]);
        length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint64_t>(INT32_MAX)) throw SaveFormatError("the string length is out of range");
    const std::size_t left = bytes.size() - at;
    // Equality fails as well: with 10 bytes left the string may take at most 9, which keeps
    // bytes[end] inside the input.
    if (length >= left)  // the string and then the message end must both be there
        throw SaveFormatError("truncated container (" + std::to_string(length) + " string bytes announced, " +
                              std::to_string(left) + " bytes left)");
    const std::size_t end = at + static_cast<std::size_t>(length);
    if (static_cast<unsigned char>(bytes[end]) != kMessageEnd)
        throw SaveFormatError("the container does not end after its string");
    if (end + 1 != bytes.size())
        throw SaveFormatError(std::to_string(bytes.size() - end - 1) + " unexpected bytes after the container's end");
    return std::string(bytes.substr(at, static_cast<std::size_t>(length)));
}

std::string base64Encode(std::string_view bytes) {
    // EVP_EncodeBlock takes and returns int, so the input is capped to keep the text, a third
    // longer, and its NUL within that range.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3 - 3)) throw std::length_error("save text too long");
    // Every started group of 3 bytes becomes 4 characters: 16 bytes give 24, plus one for the NUL
    // that the resize then drops.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a NUL
    const int n = EVP_EncodeBlock(bytesOf(out), bytesOf(bytes), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string base64Decode(std::string_view text) {
    // EVP_DecodeBlock forgives blanks and counts padding as data, so the text is checked
    // here first and the padding taken off after.
    if (text.size() % 4 != 0) throw SaveFormatError("the Base64 text's length is not a multiple of 4");
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw SaveFormatError("the Base64 text is too long");
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters here, so looking at the second last is in range.
    // At most two "=" count as padding; any other fails the alphabet check, as in "A===" at offset
    // 1.
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;
    for (std::size_t i = 0; i + padding < text.size(); ++i)
        if (base64Value(static_cast<unsigned char>(text[i])) < 0)
            throw SaveFormatError("invalid Base64 character at offset " + std::to_string(i));
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(bytesOf(out), bytesOf(text), static_cast<int>(text.size()));
    if (n < 0) throw SaveFormatError("invalid Base64 text");
    // 24 characters decode to 18 bytes; with two "=" the last two are filler, leaving 16.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

std::string aesEncrypt(std::string_view plaintext, std::string_view key) {
    requireKey(key);
    if (plaintext.size() > static_cast<std::size_t>(INT_MAX) - 2 * kBlock) throw std::length_error("save text too long");
    const CipherContext ctx = newContext();
    // PKCS#7 adds 1 to 16 bytes, a full block when the text already fills its blocks, so one extra
    // block is always enough. The resize after the final call trims the rest.
    std::string out(plaintext.size() + kBlock, '\0');
    int written = 0;
    int last = 0;
    if (EVP_EncryptInit_ex(ctx.get(), aes256Ecb(), nullptr, bytesOf(key), nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), bytesOf(out), &written, bytesOf(plaintext), static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), bytesOf(out) + written, &last) != 1) {
        // OpenSSL keeps errors in a per-thread queue; clearing it stops this failure from showing
        // up in a later, unrelated call.
        ERR_clear_error();
        throw std::runtime_error("AES encryption failed");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::string aesDecrypt(std::string_view ciphertext, std::string_view key) {
    requireKey(key);
    if (ciphertext.empty()) throw SaveFormatError("the ciphertext is empty");
    // Checked up front so that a cut ciphertext gets its own message instead of the wrong-key one
    // from the final step.
    if (ciphertext.size() % kBlock != 0)
        throw SaveFormatError("the ciphertext is " + std::to_string(ciphertext.size()) +
                              " bytes, not a whole number of 16-byte blocks");
    if (ciphertext.size() > static_cast<std::size_t>(INT_MAX) - 2 * kBlock) throw SaveFormatError("the ciphertext is too long");
    const CipherContext ctx = newContext();
    std::string out(ciphertext.size() + kBlock, '\0');
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex(ctx.get(), aes256Ecb(), nullptr, bytesOf(key), nullptr) != 1 ||
        EVP_DecryptUpdate(ctx.get(), bytesOf(out), &written, bytesOf(ciphertext), static_cast<int>(ciphertext.size())) != 1) {
        ERR_clear_error();
        throw std::runtime_error("AES decryption failed");
    }
    // The final call checks the padding, so its failure is blamed on the data and raises
    // SaveFormatError, unlike the setup and update failures above.
    if (EVP_DecryptFinal_ex(ctx.get(), bytesOf(out) + written, &last) != 1) {
        ERR_clear_error();
        throw SaveFormatError("the ciphertext does not decrypt under the key (written under another key, or damaged)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::string rijndaelEncrypt(std::string_view text, std::string_view key) { return base64Encode(aesEncrypt(text, key)); }

// Base64 is decoded before the key's length is looked at, so malformed text is reported first even
// when the key is also wrong.
std::string rijndaelDecrypt(std::string_view base64, std::string_view key) {
    std::string text = aesDecrypt(base64Decode(base64), key);
    // Padding that happens to check out under a wrong key leaves bytes that are not UTF-8.
    if (!isValidUtf8(text))
        throw SaveFormatError("the decrypted text is not UTF-8 (written under another key, or damaged)");
    return text;
}

// The UTF-8 check belongs here because rijndaelEncrypt has none. A value of up to 15 bytes makes
// one cipher block, 24 Base64 characters and a file of 48 bytes: 22 header, 1 length, 24 text, 1
// end.
std::string encodeSaveFile(std::string_view valueText, std::string_view key) {
    if (!isValidUtf8(valueText)) throw std::invalid_argument("a save value must be UTF-8 text");
    return wrapInContainer(rijndaelEncrypt(valueText, key));
}

std::string decodeSaveFile(std::string_view fileBytes, std::string_view key) {
    return rijndaelDecrypt(unwrapContainer(fileBytes), key);
}

// Walks the text one code point at a time, and accepts an empty text.
bool isValidUtf8(std::string_view text) {
    const auto* p = bytesOf(text);
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        // Leads start at 0xC2 because 0xC0 and 0xC1 could only spell values below 0x80, which is
        // why two-byte sequences need no overlong check later.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return false;  // a continuation byte out of place, an overlong lead, or beyond U+10FFFF
        }
        // The lead and its continuation bytes must all fit; this keeps p[i + k] in bounds.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        // Only the assembled value shows these cases: E0 80 80 gives 0 (overlong), ED A0 80 gives
        // 0xD800 (a surrogate) and F4 90 80 80 gives 0x110000 (past the last code point).
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace ladderfall
