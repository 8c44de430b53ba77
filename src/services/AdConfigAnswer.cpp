/*
 * Parses and filters the configuration server's ad lists without throwing on malformed text.
 */
#include "AdConfigAnswer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

std::optional<int> AdConfigAnswer::parseCode(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    if (text[b] == '+') {
        ++b;
        // from_chars takes a minus but no plus, so the plus is skipped by hand. A second sign is
        // refused here, or "+-5" would pass as -5.
        if (b == e || text[b] == '-' || text[b] == '+') return std::nullopt;
    }
    int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    // The whole text must be used up, so "12a" is no code.
    if (ec != std::errc() || p != text.data() + e) return std::nullopt;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return int(v);
}

void AdConfigAnswer::parseList(const std::string& body, std::vector<int>& list) {
    list.clear();
    size_t start = 0;
    while (true) {
        size_t hash = body.find('#', start);
        auto code = parseCode(body.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        // "3##4" gives just 3, as the empty piece ends the list.
        if (!code) return;
        list.push_back(*code);
        if (hash == std::string::npos) return;
        start = hash + 1;
    }
}

void AdConfigAnswer::parseInterstitial(const std::string& body, int& kind, std::vector<int>& list) {
    const size_t last = body.rfind('~');
    // "4#6~1" gives kind 1 and the list 4, 6. The kind is checked before the list is touched.
    auto k = parseCode(last == std::string::npos ? body : body.substr(last + 1));
    if (!k) return;
    kind = *k;
    if (last == std::string::npos) return;
    parseList(body.substr(0, body.find('~')), list);
}

void AdConfigAnswer::filter(std::vector<int>& list, const std::vector<int>& allowed) {
    std::erase_if(list, [&](int code) { return std::find(allowed.begin(), allowed.end(), code) == allowed.end(); });
}
