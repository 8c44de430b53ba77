/*
 * Defines the layout of the cloud save and converts between its text and groups of integers. The
 * key tables give the order, rule and range of the fields, and both directions walk the same
 * tables, so what compose writes parse can read back. Parsing splits the text into lines, and a
 * forward-only Reader then finds each section and cuts its last value line into fields, which are
 * converted and clamped. The first unreadable field or missing section ends the parse with an
 * error and no groups. The fields are views into the split lines, which must stay alive until
 * parsing ends.
 */
#include "CloudSaveText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace {

using Key = CloudSaveText::Key;
using Rule = CloudSaveText::Rule;

constexpr int kCoins = 99'999'999;  // far beyond what play earns; a bigger value is damage
constexpr int kStock = 99'999;
constexpr int kCount = 999;
// The lower bound is 0, so a negative number in the text is read as 0.
constexpr Key M(const char* k, int hi) { return {k, Rule::Max, 0, hi}; }
constexpr Key On(const char* k) { return {k, Rule::On, 0, 1}; }
constexpr Key Off(const char* k) { return {k, Rule::Off, 0, 1}; }
// Holds a position in the line without a preference behind it. The name is null, so code must look
// at the rule before using the name.
constexpr Key kReserved{nullptr, Rule::Reserved, 0, 0};

// The position in this table is the field's position in the text, so inserting, removing or moving
// an entry shifts the meaning of the fields after it in saves already stored. The array size must
// equal the number of entries: one entry short would leave a zeroed Key at the end, which has a
// null name and counts as Rule::Max.
constexpr std::array<Key, 42> kBreakfastKeys{{
    M("Total_Cash", kCoins),
    M("leaderBoardScore", kCoins),
    M("ToasterMachine_Upgrade_No", 4),
    M("HoneyTeaMachine_Upgrade_No", 4),
    M("LemonTeaMachine_Upgrade_No", 4),
    M("DrinkMachine_Upgrade_No", 4),
    M("toast_Upgrade_No", 4),
    M("lemonTea_Upgrade_No", 4),
    M("honeyTea_Upgrade_No", 4),
    M("coldDrink_Upgrade_No", 4),
    M("yellowSas_Upgrade_No", 4),
    M("greenSas_Upgrade_No", 4),
    M("redSas_Upgrade_No", 4),
    M("cupcake_upgrade_No", 4),
    M("gujia_upgrade_No", 4),
    M("corn_upgrade_No", 4),
    M("cake_upgrade_No", 4),
    M("sandwich_upgrade_No", 4),
    M("breadPlate_Number", 6),
    M("ToasterMachine_quantity", 3),
    M("HoneyTeaMachine_quantity", 3),
    M("LemonTeaMachine_quantity", 2),
    M("DrinkMachine_quantity", 1),
    M("cupcake_quantity", kStock),
    M("gujia_quantity", kStock),
    M("corn_quantity", kStock),
    M("cake_quantity", kStock),
    M("sandwich_quantity", kStock),
    On("is_yellowSas_bought"),
    On("is_greenSas_bought"),
    On("is_redSas_bought"),
    On("isCupcakeBought"),
    On("isGujiaBought"),
    On("isCornBought"),
    On("isCakeBought"),
    On("isSandwichBought"),
    Off("isTutorial"),
    On("isCoffeeTutorial"),
    On("isBurnTutorial"),
    On("isbreadBurnTutorial"),
    kReserved,
    kReserved,
}};

// The two reserved fields stand before the last two flags, so they still have to be present in the
// text: the flags are found at positions 26 and 27, counted from 0.
constexpr std::array<Key, 28> kCupcakeKeys{{
    M("totalItemTypeBought", kCount),
    M("baseBuyCount", 3),
    M("baseFillBuyCount", 3),
    M("creamBuyCount", 3),
    M("icingBuyCount", 3),
    M("fruitBuyCount", 3),
    M("toppingsBuyCount", 3),
    M("PuddingBuyCount", 3),
    M("sweetBallCount_cupcake", kStock),
    M("cookieCount_cupcake", kStock),
    M("colorcandyCount_cupcake", kStock),
    M("base_upgradeNo", 3),
    M("baseFill_upgradeNo", 3),
    M("cream_upgradeNo", 3),
    M("icing_upgradeNo", 3),
    M("fruits1_upgradeNo", 3),
    M("fruits2_upgradeNo", 3),
    M("fruits3_upgradeNo", 3),
    M("topping1_upgradeNo", 3),
    M("topping2_upgradeNo", 3),
    M("topping3_upgradeNo", 3),
    M("Pudding1_upgradeNo", 3),
    M("Pudding2_upgradeNo", 3),
    M("Pudding3_upgradeNo", 3),
    kReserved,
    kReserved,
    Off("isTutorial_cupcake"),
    On("IsCupcakeVorlaOpen"),
}};

// No reserved fields here, so all 30 fields are required. The first seven are flags and the others
// are numbers.
constexpr std::array<Key, 30> kSaladKeys{{
    On("isSaladBarBought"),
    On("isCandy1_Bought_saladBar"),
    On("isCandy2_Bought_saladBar"),
    On("isCandy3_Bought_saladBar"),
    On("isSalad_Bought_saladBar"),
    On("isNodle_Bought_saladBar"),
    On("isNacho_Bought_saladBar"),
    M("plateCount_saladBar", 6),
    M("teaCount_saladBar", 3),
    M("hotTeaCount_saladBar", 1),
    M("coldrinkCount_saladBar", 1),
    M("frenchFryCount_saladBar", 3),
    M("stoveCount_saladBar", 3),
    M("isCandy1_count_saladBar", kStock),
    M("isCandy2_count_saladBar", kStock),
    M("isCandy3_count_saladBar", kStock),
    M("stoveUpgradeNo_saladBar", 4),
    M("teaMachineUpgradeNo_saladBar", 4),
    M("hotTeaMachineUpgradeNo_saladBar", 4),
    M("fryMachineUpgradeNo_saladBar", 4),
    M("rotiUpgradeNo_saladBar", 4),
    M("teaUpgradeNo_saladBar", 4),
    M("hotTeaUpgradeNo_saladBar", 4),
    M("fryUpgradeNo_saladBar", 4),
    M("saladUpgradeNo_saladBar", 4),
    M("nodleUpgradeNo_saladBar", 4),
    M("nachoUpgradeNo_saladBar", 4),
    M("candy1UpgradeNo_saladBar", 4),
    M("candy2UpgradeNo_saladBar", 4),
    M("candy3UpgradeNo_saladBar", 4),
}};

// Markers are compared with whole lines, so they must match exactly. The level count is both the
// number of fields required and the length of the arrays in a Group. The key table is held as a
// span, which stays valid because the table is a static constant.
const CloudSaveText::Restaurant kBreakfast{"#LevelStatus#",  "#LevelStarStatus#", "#AllPrefabsKey#", 50,
                                           "level_no_array", "level_star_array",  kBreakfastKeys};
const CloudSaveText::Restaurant kCupcake{"#LevelCupcakeStatus#",
                                         "#LevelCupcakeStarStatus#",
                                         "#AllPrefabsKeyCupcake#",
                                         60,
                                         "Level_no_arrayCupcake",
                                         "Level_star_arrayCupcake",
                                         kCupcakeKeys};
const CloudSaveText::Restaurant kSalad{"#LevelSaladStatus#",
                                       "#LevelSaladStarStatus#",
                                       "#AllPrefabsKeySaladBar#",
                                       60,
                                       "Level_no_arraySaladBar",
                                       "Level_star_arraySaladBar",
                                       kSaladKeys};

constexpr std::string_view kEnd = "#end#";

// Moves the ends of the view and copies nothing, so the result lives only as long as the text
// behind it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<int> parseInt(std::string_view field) { return CloudSaveText::intField(field); }

}  // namespace

// Accepts "7", "+7" and "-7", and refuses "", "7a" and "+ 7". The plus sign is removed by hand
// because std::from_chars does not take one.
std::optional<int> CloudSaveText::intField(std::string_view field, bool spaces) {
    std::string_view s = spaces ? trimmed(field) : field;
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check catches trailing characters: "12a" converts to 12 but stops before the "a".
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;  // also out of range
    return v;
}

namespace {

// Takes the two words in any letter case, with blanks around them. Numbers such as "1" are
// refused, not taken as true.
std::optional<bool> parseBool(std::string_view field) {
    std::string_view s = trimmed(field);
    auto is = [&](std::string_view word) {
        // The sizes are compared first, as std::equal reads as many characters from word as s has.
        return s.size() == word.size() && std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

// Always gives at least one field: an empty line gives one empty field, and "1,,2," gives four,
// the second and the last of them empty. Empty fields are kept so that later ones hold their
// position.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> out;
    size_t from = 0;
    for (;;) {
        size_t comma = line.find(',', from);
        out.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return out;
        from = comma + 1;
    }
}

// Walks the lines forward only, as the sections must stand in order.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}

    // The fields of the last value line of the next section under `marker`; an error otherwise.
    bool section(const char* marker, size_t needed, std::vector<std::string_view>& fields, std::string& error) {
        while (pos_ < lines_.size() && lines_[pos_] != marker) ++pos_;
        // The search has used up the remaining lines by now, so a section standing earlier than
        // expected is reported as missing.
        if (pos_ == lines_.size()) return fail(error, std::string("no section ") + marker);
        ++pos_;
        const std::string* last = nullptr;
        // Each line that is not blank replaces the one before it, so of two value lines the second
        // is used.
        for (; pos_ < lines_.size() && lines_[pos_] != kEnd; ++pos_)
            if (!trimmed(lines_[pos_]).empty()) last = &lines_[pos_];
        // A text cut off inside a section ends up here, even when its value line looks complete.
        if (pos_ == lines_.size()) return fail(error, std::string(marker) + " has no #end#");
        ++pos_;
        if (!last) return fail(error, std::string(marker) + " has no value line");
        fields = fieldsOf(*last);
        // Too few fields are an error, but extra ones are ignored, so a longer line or a trailing
        // comma still reads.
        if (fields.size() < needed)
            return fail(error, std::string(marker) + " has " + std::to_string(fields.size()) + " fields, needs " +
                                   std::to_string(needed));
        return true;
    }

private:
    static bool fail(std::string& error, std::string what) {
        error = std::move(what);
        return false;
    }
    const std::vector<std::string>& lines_;
    size_t pos_ = 0;
};

// Quotes at most 40 characters of the field, which keeps the message short when damaged text has
// no commas. The index counts from 0.
std::string badField(const char* marker, size_t i, std::string_view field) {
    return std::string(marker) + " field " + std::to_string(i) + " is not a value: \"" +
           std::string(field.substr(0, 40)) + "\"";
}

// Reads one array of n levels. Fields that are not integers refuse the section, while integers out
// of range are clamped: with hi 3, a 7 becomes 3 and a -1 becomes 0.
bool readLevels(Reader& r, const char* marker, int n, int hi, std::vector<int>& out, std::string& error) {
    std::vector<std::string_view> fields;
    if (!r.section(marker, static_cast<size_t>(n), fields, error)) return false;
    out.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        auto v = parseInt(fields[static_cast<size_t>(i)]);
        if (!v) {
            error = badField(marker, static_cast<size_t>(i), fields[static_cast<size_t>(i)]);
            return false;
        }
        out[static_cast<size_t>(i)] = std::clamp(*v, 0, hi);
    }
    return true;
}

// Counts up to the last field that is read, so reserved fields at the end may be absent. The
// breakfast bar has 42 entries with two reserved at the end and needs 40; the cupcake shop has its
// reserved fields further in and needs all 28.
size_t fieldsRead(std::span<const Key> keys) {
    size_t n = 0;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].rule != Rule::Reserved) n = i + 1;
    return n;
}

// Fills one value per table entry. Reserved positions keep the 0 from assign and their text is not
// looked at, so anything may stand there.
bool readKeys(Reader& r, const CloudSaveText::Restaurant& rest, std::vector<int>& out, std::string& error) {
    std::vector<std::string_view> fields;
    if (!r.section(rest.keysMarker, fieldsRead(rest.keys), fields, error)) return false;
    out.assign(rest.keys.size(), 0);
    for (size_t i = 0; i < rest.keys.size(); ++i) {
        const Key& k = rest.keys[i];
        if (k.rule == Rule::Reserved) continue;
        std::optional<int> v;
        if (k.isBool()) {
            if (auto b = parseBool(fields[i])) v = *b ? 1 : 0;
        } else {
            v = parseInt(fields[i]);
        }
        if (!v) {
            error = badField(rest.keysMarker, i, fields[i]);
            return false;
        }
        // A readable number out of range is pulled in, not refused: a breadPlate_Number of 9 is
        // kept as 6.
        out[i] = std::clamp(*v, k.lo, k.hi);
    }
    return true;
}

void appendLine(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    out += '\n';
}

// Writes the marker, a single value line and the end line, which is the shape Reader::section
// expects.
void appendSection(std::string& out, const char* marker, const std::vector<std::string>& fields) {
    out += marker;
    out += '\n';
    appendLine(out, fields);
    out += kEnd;
    out += '\n';
}

std::vector<std::string> asText(const std::vector<int>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (int v : values) out.push_back(std::to_string(v));
    return out;
}

}  // namespace

const CloudSaveText::Restaurant& CloudSaveText::breakfastBar() { return kBreakfast; }
const CloudSaveText::Restaurant& CloudSaveText::cupcakeShop() { return kCupcake; }
const CloudSaveText::Restaurant& CloudSaveText::saladBar() { return kSalad; }

// Blank lines are kept as empty strings, but a final line break adds no extra line: "a\r\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> CloudSaveText::splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(cur));
            cur.clear();
            // Skips the line feed of a CRLF pair, which would otherwise count as a second, empty
            // line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(std::move(cur));
    return lines;
}

// The breakfast bar is required. A group whose unlock marker appears in groupsFrom becomes
// required as well, so the parse fails if text then lacks it.
CloudSaveText::Parsed CloudSaveText::parse(const std::string& text, const std::string* groupsFrom) {
    Parsed p;
    // Checked before splitting, so an oversized text is not copied line by line.
    if (text.size() > kMaxTextSize) {
        p.error = "the text is " + std::to_string(text.size()) + " bytes, more than a save can be";
        return p;
    }
    const std::vector<std::string> lines = splitLines(text);
    Reader reader(lines);
    std::vector<const Restaurant*> wanted{&kBreakfast};
    // The cupcake shop comes before the salad bar, as in the composed text; the reader cannot go
    // back, so the other order would miss a section.
    for (const Restaurant* r : {&kCupcake, &kSalad})
        if (groupsFrom && groupsFrom->find(r->unlockMarker) != std::string::npos) wanted.push_back(r);
    for (const Restaurant* r : wanted) {
        Group g;
        g.restaurant = r;
        // The three reads follow the order of the sections in the text, and the first failure
        // stops the rest and leaves its message in p.error.
        if (!readLevels(reader, r->unlockMarker, r->levels, 1, g.unlock, p.error) ||
            !readLevels(reader, r->starMarker, r->levels, 3, g.stars, p.error) ||
            !readKeys(reader, *r, g.values, p.error)) {
            // Groups read before the failure are dropped, so a caller cannot use half a save.
            p.groups.clear();
            return p;
        }
        p.groups.push_back(std::move(g));
    }
    return p;
}

// Groups are written in the order given, so callers must pass them in the order parse reads them.
// Each group needs its restaurant pointer set.
std::string CloudSaveText::compose(const std::vector<Group>& groups) {
    std::string out;
    for (const Group& g : groups) {
        const Restaurant& r = *g.restaurant;
        appendSection(out, r.unlockMarker, asText(g.unlock));
        appendSection(out, r.starMarker, asText(g.stars));
        std::vector<std::string> fields;
        for (size_t i = 0; i < r.keys.size(); ++i) {
            // A short values vector is filled up with 0, so the line still has a field for each
            // table entry, reserved ones included.
            const int v = i < g.values.size() ? g.values[i] : 0;
            fields.push_back(r.keys[i].isBool() ? (v ? "True" : "False") : std::to_string(v));
        }
        appendSection(out, r.keysMarker, fields);
    }
    return out;
}
