#pragma once

#include <optional>
#include <string>
#include <vector>

// The configuration server's answers: network codes separated by "#", the interstitial answer followed by
// "~" and the interstitial kind.
class AdConfigAnswer {
public:
    // A decimal 32-bit integer, optionally signed, with white space around it.
    static std::optional<int> parseCode(const std::string& text);
    // Always empties `list` first; appends the codes up to the first piece that is not one.
    static void parseList(const std::string& body, std::vector<int>& list);
    // The kind after the last "~"; the list before the first "~". An answer whose kind does not parse
    // changes nothing; one without "~" sets only the kind.
    static void parseInterstitial(const std::string& body, int& kind, std::vector<int>& list);
    // Drops every code that `allowed` does not hold; order and repeats stay.
    static void filter(std::vector<int>& list, const std::vector<int>& allowed);
};
