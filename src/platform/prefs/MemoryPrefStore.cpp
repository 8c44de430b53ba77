/*
 * Keeps preferences in memory in a vector sorted by key, which findKey searches by halves;
 * inserting where it points is what preserves that order.
 */
#include <algorithm>

#include "PrefStore.h"

namespace fc {

namespace {

// With "a" and "c" stored, "b" lands on "c" and "d" on the end, so callers must check both the end
// and the key before using the entry.
auto findKey(auto& values, const std::string& key) {
    return std::lower_bound(values.begin(), values.end(), key,
                            [](const auto& entry, const std::string& k) { return entry.first < k; });
}

}  // namespace

std::optional<PrefValue> MemoryPrefStore::get(const std::string& key) const {
    auto it = findKey(values_, key);
    if (it == values_.end() || it->first != key) return std::nullopt;
    return it->second;
}

void MemoryPrefStore::set(const std::string& key, const PrefValue& value) {
    auto it = findKey(values_, key);
    if (it != values_.end() && it->first == key)
        it->second = value;
    else
        values_.insert(it, {key, value});
}

void MemoryPrefStore::remove(const std::string& key) {
    auto it = findKey(values_, key);
    if (it != values_.end() && it->first == key) values_.erase(it);
}

void MemoryPrefStore::clear() { values_.clear(); }

std::vector<std::string> MemoryPrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
}

}  // namespace fc
