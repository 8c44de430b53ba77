#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/prefs/Prefs.h"

// The game's encodings of bools, int arrays, bool arrays and dates on top of the preference store.
// Reading never throws and never writes: a bad text reads as empty (arrays) or the earliest date.
class PrefCodec {
public:
    static void storeBool(const std::string& key, bool value);
    // True only when the key holds exactly the int 1.
    static bool loadBool(const std::string& key);
    static bool loadBool(const std::string& key, bool defaultValue);

    // An empty array is not stored: logged, the stored value stays, false is returned.
    static bool storeIntArray(const std::string& key, const std::vector<int>& values);
    static std::vector<int> loadIntArray(const std::string& key);

    static bool storeBoolArray(const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> loadBoolArray(const std::string& key);
    // `size` copies of the default when the key is missing, else the stored array.
    static std::vector<bool> loadBoolArray(const std::string& key, bool defaultValue, int size);

    // Dates are local date and time, kept as the UTC instant so a change of offset moves them with the clock.
    static void storeDate(const std::string& key, const fc::DateTime& local);
    // 0001-01-01 00:00:00 when the key is missing or unreadable.
    static fc::DateTime loadDate(const std::string& key);

    static fc::DateTime now();
    // Whole calendar days from the date part of `from` to the date part of `to`; negative when `to` is earlier.
    static int daysBetween(const fc::DateTime& from, const fc::DateTime& to);
    static int daysSince(const fc::DateTime& from) { return daysBetween(from, now()); }

    // The stored 64-bit form: bits 0-61 UTC ticks of 100 ns since 0001-01-01, bits 62-63 the kind (2 = local).
    static int64_t packLocalDate(const fc::DateTime& local);
    static std::optional<fc::DateTime> unpackDate(int64_t packed);

    // Array sizes beyond this are taken as damage rather than allocated.
    static constexpr int kMaxBoolArraySize = 1 << 20;
};

// A bool of this encoding for what looks at it every step: reads what PrefCodec::loadBool(key) reads, asking
// the store again only after a preference changed.
class KeptPrefBool {
public:
    explicit KeptPrefBool(std::string key) : value_(std::move(key), 0) {}
    bool get() { return value_.get() == 1; }
    const std::string& key() const { return value_.key(); }

private:
    fc::KeptPrefInt value_;
};
