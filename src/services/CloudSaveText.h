#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The cloud save as text: nine sections (marker line, value lines of comma-separated fields of which
// the last counts, "#end#") for the breakfast bar, the cupcake shop and the salad bar. The text comes
// from outside, so it is read and checked whole before anything uses it, and every value is clamped
// to the range the game can hold.
class CloudSaveText {
public:
    // M: the larger value wins; On: can only turn on; Off: can only turn off; Reserved: not read.
    enum class Rule { Max, On, Off, Reserved };
    struct Key {
        const char* name;  // preference key; null for a reserved field
        Rule rule;
        int lo, hi;  // clamp range; 0..1 for bools
        bool isBool() const { return rule == Rule::On || rule == Rule::Off; }
    };
    struct Restaurant {
        const char* unlockMarker;
        const char* starMarker;
        const char* keysMarker;
        int levels;
        const char* unlockKey;
        const char* starKey;
        std::span<const Key> keys;
    };

    static const Restaurant& breakfastBar();
    static const Restaurant& cupcakeShop();
    static const Restaurant& saladBar();

    // One restaurant's values as read: unlock 0/1 and stars 0..3 per level, a clamped value per key
    // (reserved fields hold 0).
    struct Group {
        const Restaurant* restaurant = nullptr;
        std::vector<int> unlock, stars, values;
    };
    struct Parsed {
        std::vector<Group> groups;  // the breakfast bar first, then the optional groups present
        std::string error;          // empty when the whole text is usable
        bool ok() const { return error.empty(); }
    };

    // Texts longer than this are refused unread: a real save is a few kilobytes.
    static constexpr size_t kMaxTextSize = 256 * 1024;

    // Reads `text`. The cupcake and salad groups are read when `groupsFrom` (the text the host last
    // delivered) names their first marker; without it only the breakfast bar is read.
    static Parsed parse(const std::string& text, const std::string* groupsFrom);

    // The text of `groups` in the same format, lines ended by a line feed.
    static std::string compose(const std::vector<Group>& groups);

    // An int field: a decimal 32-bit integer with an optional sign and, when `spaces`, spaces around it.
    static std::optional<int> intField(std::string_view field, bool spaces = true);

    // Lines split at LF, CR or CRLF.
    static std::vector<std::string> splitLines(const std::string& text);
};
