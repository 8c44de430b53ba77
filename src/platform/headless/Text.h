/*
 * Strict conversions from text to values, plus trimming and unquoting. The parsers accept a text
 * only when all of it is used up and return an empty optional otherwise, so callers can tell a bad
 * value from zero or false. They do not trim, so a caller that allows blanks around a value calls
 * trim first.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Small text helpers shared by the option parser, the script reader and the static registry.
namespace fc::text {

inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

inline std::optional<int> parseInt(std::string_view s) {
    // from_chars takes a minus sign but no plus sign, so "+5" has its sign removed here. "12x"
    // then fails on the leftover x and 99999999999 on the range.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

inline std::optional<double> parseNumber(std::string_view s) {
    // strtod needs a terminating null, which a string_view does not promise.
    std::string str(s);
    if (str.empty() || str.front() == ' ') return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(str.c_str(), &end);
    // Text such as "nan", "inf" or 1e999 converts but is not finite, so it is refused.
    if (end != str.c_str() + str.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A number that a float holds (a float conversion of a larger one is undefined).
inline std::optional<float> parseFloat(std::string_view s) {
    auto v = parseNumber(s);
    // 1e39 is a finite double but lies above the largest float, about 3.4e38.
    if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*v);
}

inline std::optional<bool> parseBool(std::string_view s) {
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return std::nullopt;
}

// The length check keeps a lone quote from counting as both ends, and keeps the size minus 2 in
// unquote from wrapping.
inline bool isQuoted(std::string_view s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

inline std::string unquote(std::string_view s) {
    if (isQuoted(s)) s = s.substr(1, s.size() - 2);
    return std::string(s);
}

}  // namespace fc::text
