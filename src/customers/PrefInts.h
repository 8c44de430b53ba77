#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/prefs/Prefs.h"

// Int preferences read the game's way: a missing key is written with its default when first read.
inline int readIntPref(const std::string& key, int def = 0) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, def);
    return fc::Prefs::getInt(key, def);
}

// readIntPref for what looks at it every step: it reads (and writes a missing default) again only after a
// preference changed, so it reads and writes what readIntPref would.
class KeptReadIntPref {
public:
    explicit KeptReadIntPref(std::string key, int def = 0) : key_(std::move(key)), def_(def) {}
    int get() {
        if (seen_ != fc::Prefs::changeCount()) {
            value_ = readIntPref(key_, def_);
            seen_ = fc::Prefs::changeCount();  // after the read, which may have written the default
        }
        return value_;
    }

private:
    std::string key_;
    int def_;
    int value_ = 0;
    uint64_t seen_ = 0;  // the change count starts above it
};

// Adds to a counter and returns its new value.
inline int addToIntPref(const std::string& key, int delta) {
    int v = readIntPref(key) + delta;
    fc::Prefs::setInt(key, v);
    return v;
}
