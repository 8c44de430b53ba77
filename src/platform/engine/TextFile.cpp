/*
 * Reads a file whole, and replaces one by way of a sibling ".part" file.
 */
#include "TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fc {

std::optional<std::string> TextFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it gives an empty string rather than
    // none.
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::string TextFile::replace(const std::string& path, const std::string& text) {
    const std::string part = path + ".part";
    {
        // The block closes this stream before the rename, which some platforms refuse on an open
        // file.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return "cannot write " + part;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) return "cannot write " + path + ": " + ec.message();
    return {};
}

}  // namespace fc
