#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Standard alphabet, "=" padding, no line breaks.
class Base64 {
public:
    static std::string encode(const std::vector<uint8_t>& bytes);
    // Empty when the text is not valid Base64; never throws.
    static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};
