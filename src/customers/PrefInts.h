#pragma once

#include <string>

#include "platform/prefs/Prefs.h"

// Int preferences read the game's way: a missing key is written with its default when first read.
inline int readIntPref(const std::string& key, int def = 0) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, def);
    return fc::Prefs::getInt(key, def);
}

// Adds to a counter and returns its new value.
inline int addToIntPref(const std::string& key, int delta) {
    int v = readIntPref(key) + delta;
    fc::Prefs::setInt(key, v);
    return v;
}
