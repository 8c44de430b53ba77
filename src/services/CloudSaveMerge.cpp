/*
 * Turns stored progress into the cloud text, and raises stored progress from a cloud text.
 * Composing reads the preference store, clamps what it finds and hands three groups to
 * CloudSaveText::compose. Merging runs the other way: parse checks the text whole, mergeGroup
 * compares each group with the store and notes the differences in a Writes list, and that list is
 * then stored in a single batch. Nothing is written while groups are still being compared.
 */
#include "CloudSaveMerge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/PrefCodec.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Prefs.h"

namespace {

using Restaurant = CloudSaveText::Restaurant;
using Rule = CloudSaveText::Rule;

// The stored array, at least `n` long: a short or damaged array reads as closed levels without stars.
std::vector<int> storedArray(const char* key, int n) {
    std::vector<int> a = PrefCodec::loadIntArray(key);
    // Only grows the array: entries past the known levels stay, and go back to the store when the
    // array is rewritten.
    if (a.size() < static_cast<size_t>(n)) a.resize(static_cast<size_t>(n), 0);
    return a;
}

struct Writes {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::vector<int>>> arrays;
};

// Indexes the cloud vectors without bounds checks, so the group must come from parse, which sizes
// them to the restaurant's levels and keys.
void mergeGroup(const CloudSaveText::Group& cloud, Writes& w) {
    const Restaurant& r = *cloud.restaurant;
    std::vector<int> unlock = storedArray(r.unlockKey, r.levels);
    std::vector<int> stars = storedArray(r.starKey, r.levels);
    bool unlockChanged = false, starsChanged = false;
    for (size_t i = 0; i < static_cast<size_t>(r.levels); ++i) {
        if (cloud.unlock[i] == 1 && unlock[i] != 1) {
            unlock[i] = 1;
            unlockChanged = true;
        }
        // Stars stored as 1,3 against a cloud 2,0 become 2,3: each level keeps its better result.
        if (cloud.stars[i] > stars[i]) {
            stars[i] = cloud.stars[i];
            starsChanged = true;
        }
    }
    if (unlockChanged) w.arrays.emplace_back(r.unlockKey, std::move(unlock));
    if (starsChanged) w.arrays.emplace_back(r.starKey, std::move(stars));

    for (size_t i = 0; i < r.keys.size(); ++i) {
        const CloudSaveText::Key& k = r.keys[i];
        const int v = cloud.values[i];
        switch (k.rule) {
            case Rule::Max:
                // A missing key counts as 0. With 120 stored, a cloud 300 is written and a cloud
                // 80 is not.
                if (v > fc::Prefs::getInt(k.name, 0)) w.ints.emplace_back(k.name, v);
                break;
            case Rule::On:
                if (v == 1 && !PrefCodec::loadBool(k.name)) w.ints.emplace_back(k.name, 1);
                break;
            case Rule::Off:
                // A missing key needs the write too, because current() reads an absent flag of
                // this kind as set.
                if (v == 0 && (!fc::Prefs::hasKey(k.name) || fc::Prefs::getInt(k.name, 0) != 0))
                    w.ints.emplace_back(k.name, 0);
                break;
            case Rule::Reserved:
                break;
        }
    }
}

}  // namespace

// Builds one value per key, reserved fields included, so that positions in values match positions
// in the key table.
CloudSaveText::Group CloudSaveMerge::current(const Restaurant& r) {
    CloudSaveText::Group g;
    g.restaurant = &r;
    std::vector<int> unlock = storedArray(r.unlockKey, r.levels);
    std::vector<int> stars = storedArray(r.starKey, r.levels);
    for (size_t i = 0; i < static_cast<size_t>(r.levels); ++i) {
        g.unlock.push_back(unlock[i] == 1 ? 1 : 0);
        // Clamped to what parse would accept, so a stored 5 is sent as 3.
        g.stars.push_back(std::clamp(stars[i], 0, 3));
    }
    for (const CloudSaveText::Key& k : r.keys) {
        int v = 0;
        if (k.rule == Rule::Max) v = std::clamp(fc::Prefs::getInt(k.name, 0), k.lo, k.hi);
        if (k.rule == Rule::On) v = PrefCodec::loadBool(k.name) ? 1 : 0;
        // A flag that can only turn off is sent as set unless it is stored off, so it never ends a tutorial.
        if (k.rule == Rule::Off) v = PrefCodec::loadBool(k.name, true) ? 1 : 0;
        g.values.push_back(v);
    }
    return g;
}

std::string CloudSaveMerge::composeCurrent() {
    return CloudSaveText::compose({current(CloudSaveText::breakfastBar()), current(CloudSaveText::cupcakeShop()),
                                   current(CloudSaveText::saladBar())});
}

bool CloudSaveMerge::merge(const std::string& text, const std::string* groupsFrom) {
    CloudSaveText::Parsed parsed = CloudSaveText::parse(text, groupsFrom);
    // The store has not been touched at this point, so a refused text leaves progress as it was.
    if (!parsed.ok()) {
        fc::Log::warning("cloud save refused, nothing merged: " + parsed.error);
        return false;
    }
    Writes w;
    for (const CloudSaveText::Group& g : parsed.groups) mergeGroup(g, w);
    {
        fc::Prefs::Batch oneWrite;  // all of the merge reaches the disk together, or none of it
        for (auto& [key, values] : w.arrays) PrefCodec::storeIntArray(key, values);
        for (auto& [key, value] : w.ints) fc::Prefs::setInt(key, value);
        oneWrite.commit();
    }
    fc::Log::info("cloud save merged: " + std::to_string(w.arrays.size() + w.ints.size()) + " keys raised");
    return true;
}
