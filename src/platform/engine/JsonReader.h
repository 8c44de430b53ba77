#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace fc {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads JSON text into the same document nlohmann::json::parse makes of it: the same values and kinds of
// number (unsigned, signed, float), the last of repeated keys, and the same texts refused (a number no double
// holds, a bad escape or UTF-8 sequence, a raw control character, text after the document). It keeps no token
// record for error messages, which made scene files several times slower to read. A JsonError names the line
// and column of the first fault.
nlohmann::json readJson(std::string_view text);

}  // namespace fc
