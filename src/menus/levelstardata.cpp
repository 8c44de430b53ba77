#include "levelstardata.h"

#include "core/PrefCodec.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(levelstardata)

std::vector<int> levelstardata::Level_no_array = [] {
    std::vector<int> a(levelstardata::kLevelCount, 0);
    a[0] = 1;
    return a;
}();
std::vector<int> levelstardata::Level_star_array(levelstardata::kLevelCount, 0);

void levelstardata::awake() {
    Level_no_array.assign(kLevelCount, 0);
    Level_no_array[0] = 1;
    if (fc::Prefs::hasKey(kUnlockKey))
        Level_no_array = loadPadded(kUnlockKey, kLevelCount, true);
    else
        PrefCodec::storeIntArray(kUnlockKey, Level_no_array);

    Level_star_array.assign(kLevelCount, 0);
    if (fc::Prefs::hasKey(kStarKey))
        Level_star_array = loadPadded(kStarKey, kLevelCount, false);
    else
        PrefCodec::storeIntArray(kStarKey, Level_star_array);
}

std::vector<int> levelstardata::loadPadded(const std::string& key, int count, bool firstOpen) {
    std::vector<int> a = PrefCodec::loadIntArray(key);
    if (static_cast<int>(a.size()) < count) a.resize(count, 0);
    if (firstOpen && !a.empty()) a[0] = 1;
    return a;
}

int levelstardata::at(const std::vector<int>& array, int index) {
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : 0;
}
