/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time through a
 * 24-bit group. The encoder indexes the alphabet table and sextet() is its inverse, so the two
 * must stay in step.
 */
#include "Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One leftover byte gives two characters and two pads: 77 splits into indices 19 and 16,
        // so the text is TQ==.
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // At most two pads are counted, so in A=== the second character is still looked up and
    // refused.
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t pads = last ? padding : 0;
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            int v = 0;
            if (j < 4 - pads) {
                v = sextet(text[i + j]);
                if (v < 0) return std::nullopt;  // includes "=" anywhere but the end
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        // Padded places count as zero bits, and each pad drops one output byte: TQ== gives n = 77
        // << 16 and pushes only 77.
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pads < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pads < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}
