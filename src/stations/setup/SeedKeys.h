#pragma once

#include "core/PrefCodec.h"
#include "platform/prefs/Prefs.h"

// First-run defaults: each key is written only where it is still missing.
inline void seedInt(const char* key, int value) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, value);
}
inline void seedBool(const char* key, bool value) {
    if (!fc::Prefs::hasKey(key)) PrefCodec::storeBool(key, value);
}
