#pragma once
// The two failures of save files. The codec knows only bytes and says why they are not a
// save (SaveFormatError); SaveError adds which file it was, for code that reads a file
// itself. The store tells the player about its own bad files instead of throwing. Neither
// message ever holds the key.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ladderfall {

/// Bytes or a text that are not what a save holds; the message is the reason.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A save file that exists but cannot be used. The file is left as it was.
class SaveError : public std::runtime_error {
public:
    SaveError(std::filesystem::path file, std::string reason)
        : std::runtime_error(file.string() + ": " + reason),
          file_(std::move(file)),
          reason_(std::move(reason)) {}

    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

}  // namespace ladderfall
