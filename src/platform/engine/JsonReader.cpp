/*
 * Turns JSON text into a nlohmann document in one forward pass, with a cursor, p_, that the
 * methods share and move. document() drives the loop: value() fills one slot or opens a container,
 * nextSlot() makes the place for the next entry, and containers still open sit on an explicit
 * stack instead of in recursive calls. Strings hand their escapes and multi-byte characters to
 * escape() and utf8(). The first fault throws from fail(), which works out the position from where
 * the cursor stands, so no partial document is returned.
 */
#include "JsonReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace fc {

using json = nlohmann::json;

namespace {

// Holds bare pointers into the caller's text, which must stay alive until document() returns. It
// is good for one document, since nothing puts the cursor back at the front.
class Reader {
public:
    explicit Reader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    json document() {
        if (p_ != end_ && byte() == 0xEF) {  // a UTF-8 byte order mark
            if (end_ - p_ < 3 || uint8_t(p_[1]) != 0xBB || uint8_t(p_[2]) != 0xBF) fail("a broken byte order mark");
            p_ += 3;
        }
        json root;
        // Open arrays and objects, innermost last; a value is read into `into`, then the container goes on.
        std::vector<json*> open;
        json* into = &root;
        // For [1,[2]] the root is pushed and 1 read into its first slot; the comma makes a second
        // slot, which is pushed in turn when its '[' is read. After 2 the inner loop closes both
        // arrays, one ']' each, and finds the stack empty.
        for (;;) {
            skipSpace();
            if (value(*into)) {
                // These pointers stay good although arrays reallocate as they grow: only the
                // innermost open container gets new entries, and by then none of its own elements
                // is on the stack.
                open.push_back(into);
                into = nextSlot(*into);
                continue;
            }
            // A value is complete: go on in the containers it is in, closing those that end here.
            for (;;) {
                if (open.empty()) {
                    skipSpace();
                    // A NUL byte ends the text, as for the reader that wrote these files.
                    if (p_ != end_ && *p_ != '\0') fail("text after the document");
                    return root;
                }
                skipSpace();
                const char close = open.back()->is_object() ? '}' : ']';
                if (p_ != end_ && *p_ == ',') {
                    ++p_;
                    // The slot is made before its value is seen, so a trailing comma is refused:
                    // in [1,] value() meets the ']' and fails, and in an object nextSlot() misses
                    // the opening quote of a key.
                    into = nextSlot(*open.back());
                    break;
                }
                if (p_ == end_ || *p_ != close) fail(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
                ++p_;
                open.pop_back();
            }
        }
    }

private:
    const char* begin_;
    const char* p_;
    const char* end_;

    // Unsigned, because a plain char may be negative and the range tests on bytes from 0x80 up
    // would then go wrong. The caller must have checked that p_ is not at the end.
    uint8_t byte() const { return uint8_t(*p_); }

    // Lines are counted only here, so reading keeps no position besides p_. Both numbers start at
    // 1, and columns count bytes, so a two-byte character before the fault counts twice.
    [[noreturn]] void fail(const char* what) const {
        int line = 1;
        const char* lineStart = begin_;
        for (const char* c = begin_; c < p_ && c < end_; ++c)
            if (*c == '\n') {
                ++line;
                lineStart = c + 1;
            }
        throw JsonError("line " + std::to_string(line) + ", column " + std::to_string(p_ - lineStart + 1) + ": " +
                        what);
    }

    void skipSpace() {
        while (p_ != end_) {
            // Indentation comes in long runs of spaces: they are passed eight bytes at a time.
            if constexpr (std::endian::native == std::endian::little) {
                if (end_ - p_ >= 8) {
                    uint64_t w;
                    // Copied rather than read through a cast pointer, as p_ may stand at any
                    // alignment.
                    std::memcpy(&w, p_, 8);
                    const uint64_t other = w ^ 0x2020202020202020ull;
                    if (other == 0) {
                        p_ += 8;
                        continue;
                    }
                    // In little-endian order the lowest byte is the first in the text. With two
                    // spaces and then a quote, the third byte is 0x22 ^ 0x20 = 0x02, so 17 zero
                    // bits come first and 17 / 8 = 2 bytes are passed.
                    p_ += std::countr_zero(other) / 8;  // to the first byte that is not a space
                }
            }
            const char c = *p_;
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++p_;
        }
    }

    // Where the container's next entry goes: for an object, after its key and colon.
    json* nextSlot(json& container) {
        skipSpace();
        if (container.is_array()) {
            return &container.get_ref<json::array_t&>().emplace_back();
        }
        if (p_ == end_ || *p_ != '"') fail("expected a key in quotes");
        ++p_;
        std::string key = string();
        skipSpace();
        if (p_ == end_ || *p_ != ':') fail("expected ':' after a key");
        ++p_;
        // The last of repeated keys stands.
        return &container.get_ref<json::object_t&>()[std::move(key)];
    }

    // Reads one value into `out`; true when it opened an array or object whose entries follow.
    bool value(json& out);
    // Returns false so that value() can pass it on as "nothing was opened". What follows the word
    // is left to document(): in truex the x is refused there.
    bool word(const char* w, size_t n) {
        if (size_t(end_ - p_) < n || std::char_traits<char>::compare(p_, w, n) != 0) fail("not a JSON value");
        p_ += n;
        return false;
    }
    json number();
    std::string string();
    void escape(std::string& out);
    unsigned hex4();
    void utf8();
};

bool Reader::value(json& out) {
    if (p_ == end_) fail("the text ends where a value was expected");
    switch (*p_) {
        case '{':
        case '[': {
            const bool isObject = *p_ == '{';
            ++p_;
            // A fresh container replaces whatever a repeated key left in the slot, so a second
            // array under the same key is not appended to the first.
            out = isObject ? json::object() : json::array();
            skipSpace();
            // An empty container is complete at once; returning true for it would make nextSlot()
            // add or demand an entry that is not there.
            if (p_ != end_ && *p_ == (isObject ? '}' : ']')) {
                ++p_;
                return false;
            }
            return true;
        }
        case '"':
            ++p_;
            out = string();
            return false;
        case 't':
            out = true;
            return word("true", 4);
        case 'f':
            out = false;
            return word("false", 5);
        case 'n':
            out = nullptr;
            return word("null", 4);
        default:
            if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
                out = number();
                return false;
            }
            fail("not a JSON value");
    }
}

// Whole numbers are unsigned or, with a minus, signed when they fit 64 bits; anything else is a double, and one
// no double holds is refused.
json Reader::number() {
    const char* start = p_;
    auto digit = [this] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (!digit()) fail("a number needs a digit");
    // A leading zero stands alone: 01 ends after the 0, and document() then refuses the 1.
    if (*p_ == '0')
        ++p_;
    else
        while (digit()) ++p_;
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
        ++p_;
        if (!digit()) fail("a digit must follow the decimal point");
        while (digit()) ++p_;
        whole = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        ++p_;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (!digit()) fail("a digit must follow the exponent");
        while (digit()) ++p_;
        whole = false;
    }
    if (whole) {
        uint64_t v = 0;
        bool fits = true;
        for (const char* c = start + negative; c != p_ && fits; ++c) {
            const unsigned d = unsigned(*c - '0');
            // Tests for overflow before multiplying. With v = 1844674407370955161, a next digit of
            // 5 gives exactly UINT64_MAX and passes, while 6 lowers the limit to ...160 and is
            // turned down.
            if (v > (UINT64_MAX - d) / 10)
                fits = false;
            else
                v = v * 10 + d;
        }
        if (fits && !negative) return json(json::number_unsigned_t(v));
        // The signed range reaches one further below zero than above. 2^63 has no positive int64_t
        // to negate, so it is given as INT64_MIN directly; -9223372036854775809 goes on to become
        // a double.
        if (fits && v <= uint64_t(1) << 63)
            return json(v == uint64_t(1) << 63 ? INT64_MIN : -json::number_integer_t(v));
    }
    double d = 0;
    auto [end, ec] = std::from_chars(start, p_, d);
    if (ec == std::errc::result_out_of_range) {  // too small rounds to (signed) zero; too large is refused below
        // from_chars leaves d unset here and does not say which way the range was missed. strtod
        // does: 1e-400 comes out as 0 and 1e400 as infinity. It needs a terminated string, hence
        // the copy.
        const std::string token(start, p_);
        d = std::strtod(token.c_str(), nullptr);
    } else if (ec != std::errc() || end != p_) {
        fail("a malformed number");
    }
    if (!std::isfinite(d)) {
        // Back to the first character, so the error names where the number starts.
        p_ = start;
        fail("a number too large for a double");
    }
    return json(d);
}

// Called with p_ just past the opening quote, and leaves it past the closing one. Plain stretches
// are only walked over; `run` marks where the uncopied part begins, and it is appended in one go
// at an escape or at the end.
std::string Reader::string() {
    std::string out;
    const char* run = p_;
    for (;;) {
        if (p_ == end_) fail("a string without its closing quote");
        const uint8_t c = byte();
        if (c == '"') {
            out.append(run, p_);
            ++p_;
            return out;
        }
        if (c == '\\') {
            out.append(run, p_);
            ++p_;
            escape(out);
            run = p_;
        } else if (c < 0x20) {
            fail("a control character in a string (it must be escaped)");
        } else if (c < 0x80) {
            ++p_;
        } else {
            utf8();
        }
    }
}

unsigned Reader::hex4() {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
        if (p_ == end_) fail("\\u must be followed by four hex digits");
        const char c = *p_;
        unsigned d;
        if (c >= '0' && c <= '9')
            d = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = unsigned(c - 'A' + 10);
        else
            fail("\\u must be followed by four hex digits");
        v = v * 16 + d;
    }
    return v;
}

void Reader::escape(std::string& out) {
    if (p_ == end_) fail("a string without its closing quote");
    const char c = *p_++;
    switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u':
            break;
        default:
            // Step back so the error points at the unknown letter, not past it.
            --p_;
            fail("an unknown escape in a string");
    }
    unsigned cp = hex4();
    if (cp >= 0xDC00 && cp <= 0xDFFF) fail("a low surrogate without its high one");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') fail("a high surrogate without its low one");
        p_ += 2;
        const unsigned low = hex4();
        if (low < 0xDC00 || low > 0xDFFF) fail("a high surrogate without its low one");
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    // Written out as UTF-8, six bits to each trailing byte: 0xE9 becomes 0xC3 0xA9.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// One well-formed UTF-8 sequence of two to four bytes: no overlong forms, no surrogates, nothing past U+10FFFF.
void Reader::utf8() {
    const uint8_t lead = byte();
    // Bounds for the second byte, narrowed below for four lead bytes: 0xE0 and 0xF0 would
    // otherwise admit overlong forms, 0xED surrogates, and 0xF4 values past U+10FFFF.
    uint8_t lo = 0x80, hi = 0xBF;
    int more;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        fail("ill-formed UTF-8 in a string");
    }
    ++p_;
    for (int i = 0; i < more; ++i, ++p_) {
        if (p_ == end_ || byte() < lo || byte() > hi) fail("ill-formed UTF-8 in a string");
        // Only the second byte has narrowed bounds; later ones take the full range.
        lo = 0x80;
        hi = 0xBF;
    }
}

}  // namespace

json readJson(std::string_view text) { return Reader(text).document(); }

}  // namespace fc
