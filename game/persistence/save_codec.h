#pragma once
// The save file codec, from the outside in:
//   container   a binary serialization stream whose root object is one string
//   text        Base64 (standard alphabet, "=" padding, no line breaks) of
//   ciphertext  AES-256-ECB with PKCS#7 padding of
//   plaintext   the UTF-8 value text.
// Plain functions with no engine behind them: the store, savetool, the fuzzer and the
// benchmark all call them directly. Malformed input raises SaveFormatError with the
// reason; nothing here ever puts the key into a message.

#include <cstddef>
#include <string>
#include <string_view>

namespace ladderfall {

/// AES-256 takes exactly 32 key bytes: the UTF-8 bytes of the key text.
inline constexpr std::size_t kSaveKeyBytes = 32;

/// The container around a string: stream header, one string record with a 7-bit length
/// prefix, message end.
std::string wrapInContainer(std::string_view text);
/// The string inside a container; rejects anything else, a truncated stream or trailing bytes.
std::string unwrapContainer(std::string_view bytes);

std::string base64Encode(std::string_view bytes);
/// Strict: only the standard alphabet, length a multiple of 4, padding only at the end.
std::string base64Decode(std::string_view text);

/// Throws std::invalid_argument when the key is not 32 bytes.
std::string aesEncrypt(std::string_view plaintext, std::string_view key);
/// Rejects a ciphertext that is not whole blocks or whose padding is wrong under the key.
std::string aesDecrypt(std::string_view ciphertext, std::string_view key);

/// The value text encrypted under the key, as Base64 text.
std::string rijndaelEncrypt(std::string_view text, std::string_view key);
/// Base64 text back to the value text; rejects a result that is not UTF-8.
std::string rijndaelDecrypt(std::string_view base64, std::string_view key);

/// The bytes of a save file holding the value text. The text must be UTF-8
/// (std::invalid_argument otherwise: we never write a file we could not read back).
std::string encodeSaveFile(std::string_view valueText, std::string_view key);
/// The value text of a save file's bytes.
std::string decodeSaveFile(std::string_view fileBytes, std::string_view key);

bool isValidUtf8(std::string_view text);

}  // namespace ladderfall
