/*
 * Keeps the breakfast bar's unlock and star arrays, hands their addresses to the grid base, and
 * supplies padded loading and bounds-checked reading for such arrays.
 */
#include "levelstardata.h"

#include "core/PrefCodec.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(levelstardata)

std::vector<int> levelstardata::Level_no_array = [] {
    std::vector<int> a(levelstardata::kLevelCount, 0);
    a[0] = 1;
    return a;
}();
std::vector<int> levelstardata::Level_star_array(levelstardata::kLevelCount, 0);

levelstardata::levelstardata()
    : LevelGrid({kLevelCount, 5, 0.3, kUnlockKey, kStarKey, &Level_no_array, &Level_star_array, true}) {}

std::vector<int> levelstardata::loadPadded(const std::string& key, int count, bool firstOpen) {
    std::vector<int> a = PrefCodec::loadIntArray(key);
    // Only ever lengthens: 3 stored values with a count of 50 gain 47 zeros, while a longer array
    // keeps its extra elements.
    if (static_cast<int>(a.size()) < count) a.resize(count, 0);
    if (firstOpen && !a.empty()) a[0] = 1;
    return a;
}

int levelstardata::at(const std::vector<int>& array, int index) {
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : 0;
}
