// The scene reader must make the very document the JSON library makes of a text, and refuse what it refuses.
#include "platform/engine/JsonReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Catches the base json::exception because the library refuses in more than one way: bad syntax
// throws a parse_error, while a number too large for a double, such as 1e309, throws an
// out_of_range.
std::optional<json> library(const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// Only fc::JsonError counts as a refusal. Any other exception leaves this function and fails the
// test that called it, so the reader cannot pass by throwing something else.
std::optional<json> ours(const std::string& text) {
    try {
        return fc::readJson(text);
    } catch (const fc::JsonError&) {
        return std::nullopt;
    }
}

// The kind of every value in order: dump() alone does not tell an unsigned 5 from a signed 5.
void kinds(const json& j, std::string& out) {
    // Each type number is a single digit, so the digits need no separator: [1, -1, 1.5] gives
    // 2(657), an array holding an unsigned, a signed and a floating-point number.
    out += std::to_string(int(j.type()));
    if (j.is_structured()) {
        out += '(';
        // Iterating an object yields its values without their keys; shape() covers the keys
        // through dump().
        for (auto& e : j) kinds(e, out);
        out += ')';
    }
}

// Turns a result into one comparable string. Two refusals are equal whatever their messages say,
// and no accepted value can look like "refused", since its shape starts with a digit. dump()
// throws on a string that is not valid UTF-8, and that happens outside the catch in ours(), so
// letting such a string through fails the test too.
std::string shape(const std::optional<json>& j) {
    if (!j) return "refused";
    std::string k;
    kinds(*j, k);
    return k + " " + j->dump();
}

void expectSame(const std::string& text) { EXPECT_EQ(shape(ours(text)), shape(library(text))) << text; }

std::string readAll(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are on disk, with no translation of line ends, so both
    // parsers get the file's exact text.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The test assets hold broken files too: those must be refused alike.
TEST(JsonReader, ReadsEveryAssetFileAsTheLibraryDoes) {
    int read = 0;
    for (const char* dir : {FC_ASSETS_DIR, FC_TEST_ASSETS_DIR})
        for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            if (e.path().extension() != ".json") continue;
            const std::string text = readAll(e.path());
            EXPECT_EQ(shape(ours(text)), shape(library(text))) << e.path();
            // Counts only the files the library accepts.
            read += library(text).has_value();
        }
    // Without this floor the test would pass on empty folders, or on folders where nearly
    // everything is refused by both sides.
    EXPECT_GT(read, 100);
}

struct Case {
    const char* text;
    bool accepted;
};

TEST(JsonReader, AcceptsAndRefusesWhatTheLibraryDoes) {
    // The verdicts are written out here, so a change in the library's own behaviour shows as well.
    // Some pairs sit on either side of a limit: 18446744073709551615 still fits an unsigned 64-bit
    // integer and one more becomes a double, while 1e-400 underflows to zero and is accepted but
    // 1e309 overflows and is refused.
    const std::vector<Case> cases = {
        // numbers: the kind each becomes, and the ones no double holds
        {"0", true},
        {"-0", true},
        {"1.0", true},
        {"1e2", true},
        {"1E+2", true},
        {"-1.5e-3", true},
        {"1e-400", true},
        {"-1e-400", true},
        {"1e309", false},
        {"-1e309", false},
        {"[1, 1e999]", false},
        {"18446744073709551615", true},
        {"18446744073709551616", true},
        {"-9223372036854775808", true},
        {"-9223372036854775809", true},
        {"123456789012345678901234567890", true},
        {"0.1000000000000000055511151231", true},
        {"01", false},
        {"-", false},
        {"-a", false},
        {"1.", false},
        {".5", false},
        {"+1", false},
        {"1e", false},
        {"1e+", false},
        {"0x1", false},
        {"1.5x", false},
        {"--1", false},
        // strings: escapes, UTF-8, control characters
        {R"("a\"b\\c\/d\b\f\n\r\t")", true},
        {R"("\u00e9\u20AC\ud83d\ude00")", true},
        {R"("\u0000")", true},
        {R"("\ud83d")", false},
        {R"("\ud83dx")", false},
        {R"("\ud83d\u0041")", false},
        {R"("\ude00")", false},
        {R"("\u12")", false},
        {R"("\u12g4")", false},
        {R"("\x")", false},
        {"\"a\tb\"", false},
        {"\"a\nb\"", false},
        {"\"a\x7f\"", true},
        {"\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"", true},
        {"\"\xc0\x80\"", false},
        {"\"\xc1\xbf\"", false},
        {"\"\xe0\x80\x80\"", false},
        {"\"\xed\xa0\x80\"", false},
        {"\"\xf0\x80\x80\x80\"", false},
        {"\"\xf4\x90\x80\x80\"", false},
        {"\"\xf5\x80\x80\x80\"", false},
        {"\"\xc3\"", false},
        {"\"\xe2\x82\"", false},
        {"\"\x80\"", false},
        {"\"abc", false},
        {"\"\\", false},
        // structure
        {"", false},
        {"  \n\t\r ", false},
        {"{}", true},
        {"[]", true},
        {" { \"a\" : [ 1 , { } , [ ] ] } ", true},
        {R"({"a": 1, "a": {"b": 2}})", true},
        {R"({"a": {"b": 2}, "a": 1})", true},
        {"[1,]", false},
        {R"({"a": 1,})", false},
        {R"({"a" 1})", false},
        {"{1: 2}", false},
        {"{\"a\"}", false},
        {"[1 2]", false},
        {"[1", false},
        {"{\"a\": 1", false},
        {"]", false},
        {"{}}", false},
        {"{} {}", false},
        {"{} x", false},
        {"{} \n ", true},
        {"\xef\xbb\xbf{}", true},
        {"\xef\xbb\xbf", false},
        {"\xef\xbb{}", false},
        {" \xef\xbb\xbf{}", false},
        {"true", true},
        {"false", true},
        {"null", true},
        {"tru", false},
        {"nul", false},
        {"True", false},
        {"truex", false},
        {"[true,false,null]", true},
        {"/* */ {}", false},
    };
    for (const Case& c : cases) {
        // Checks the verdict alone; expectSame() then compares kinds and values, which a yes or no
        // cannot show.
        EXPECT_EQ(ours(c.text).has_value(), c.accepted) << c.text;
        expectSame(c.text);
    }
    // A NUL byte outside a string ends the text, as it does for the library.
    const std::string withNul("[1]\0x", 5), nulFirst("\0[1]", 4), nulInString("\"a\0b\"", 5);
    // The explicit lengths keep the bytes after the NUL, which a plain C string in the table above
    // would lose. Here the x after the NUL is never read, so [1] is accepted.
    EXPECT_TRUE(ours(withNul));
    for (const std::string& t : {withNul, nulFirst, nulInString}) expectSame(t);
    // Depth matters in this file too: kinds() calls itself once per level, so 10000 brackets need
    // that many nested calls. The second text lacks one closing bracket and must be refused.
    expectSame(std::string(10000, '[') + std::string(10000, ']'));
    expectSame(std::string(10000, '[') + std::string(9999, ']'));
}

// Every one-byte change, deletion and cut of a text holding each construct is read alike.
TEST(JsonReader, AgreesWithTheLibraryOnEveryOneByteChange) {
    const std::string seed =
        "\xef\xbb\xbf{\"objects\": [{\"name\": \"a\\u00e9\\ud83d\\ude00\xc3\xa9\", \"pos\": [-1.5e2, 0, 7],\n"
        " \"n\": 18446744073709551615, \"m\": -12, \"on\": true, \"off\": false, \"x\": null, \"e\": {}, \"l\": []}]}";
    // The NUL is appended as a char because the constructor taking a C string would stop at it.
    const std::string bytes = std::string("{}[]\":,.-+eE0159 \n\\u/tfnx\x80\xc3\xff") + '\0';
    // Runs to i == size so that the whole, unchanged text is compared once as well. The loop must
    // break right after that, as there is no byte at that index to delete or replace.
    for (size_t i = 0; i <= seed.size(); ++i) {
        expectSame(seed.substr(0, i));
        if (i == seed.size()) break;
        expectSame(seed.substr(0, i) + seed.substr(i + 1));
        for (char b : bytes) {
            std::string t = seed;
            t[i] = b;
            expectSame(t);
        }
    }
}

TEST(JsonReader, NamesTheLineAndColumnOfTheFault) {
    try {
        fc::readJson("{\n  \"a\": 1,\n  \"b\": tru\n}");
        FAIL() << "read";
    } catch (const fc::JsonError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 18), "line 3, column 8: ") << e.what();
    }
}

}  // namespace
