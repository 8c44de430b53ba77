#pragma once

#include <optional>
#include <string>

namespace fc {

// Small whole-file reads and writes for the game's mirror files.
class TextFile {
public:
    // The whole content; none when the file is missing or cannot be read.
    static std::optional<std::string> read(const std::string& path);
    // Replaces the content: written aside and renamed over the old file, so a crash never leaves half of
    // it. Empty on success, else what went wrong.
    static std::string replace(const std::string& path, const std::string& text);
};

}  // namespace fc
