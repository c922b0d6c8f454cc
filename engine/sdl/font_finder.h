#pragma once
// Finds the font the interface text is drawn in: the `font` setting when it names a file,
// else the system's Chinese font through fontconfig. Without one the message says which
// Debian package to install.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine::sdl {

struct FontNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FontChoice {
    std::filesystem::path file;
    int faceIndex = 0;  ///< the face within a collection (.ttc)
};

class FontFinder {
public:
    /// `configured` is the font setting; empty asks fontconfig. Throws FontNotFound.
    static FontChoice find(const std::string& configured);
    /// What to tell a player whose system has no Chinese font.
    static std::string missingFontAdvice();
};

}  // namespace engine::sdl
