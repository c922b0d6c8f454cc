// Fuzz target for the save reader, built with clang's libFuzzer by scripts/fuzz.sh.
// The first byte says which layer the rest of the input is fed to, so that each layer is
// reached even though random bytes almost never get through the one outside it:
//   0  the bytes of a save file (container, Base64, AES, UTF-8)
//   1  the Base64 text inside a container
//   2  a ciphertext
//   3  a value text: it must survive a write and a read unchanged
// Whatever decodes is then read as every kind of value a save file holds. Any failure
// other than the reader's own SaveFormatError escapes and counts as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/persistence/save_catalogue.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_error.h"
#include "game/persistence/save_settings.h"

namespace {

using namespace ladderfall;

void readAsEveryKind(std::string_view text) {
    for (const auto& entry : kSaveCatalogue) (void)checkValueText(entry.kind, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string key(kDefaultSaveKey);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string text;
    try {
        switch (data[0] % 4) {
            case 0: text = decodeSaveFile(rest, key); break;
            case 1: text = rijndaelDecrypt(rest, key); break;
            case 2: text = aesDecrypt(rest, key); break;
            default: {
                if (!isValidUtf8(rest)) {
                    try {
                        (void)encodeSaveFile(rest, key);
                    } catch (const std::invalid_argument&) {
                        return 0;  // refused, as it must be
                    }
                    std::abort();  // a text we could never read back was written
                }
                if (decodeSaveFile(encodeSaveFile(rest, key), key) != rest) std::abort();
                text = rest;
            }
        }
    } catch (const SaveFormatError&) {
        return 0;
    }
    readAsEveryKind(text);
    return 0;
}
