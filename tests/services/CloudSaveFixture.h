#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/GameHarness.h"
#include "core/PrefCodec.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"
#include "services/CloudSaveMerge.h"
#include "services/CloudSaveText.h"

// A cloud text built section by section, so a test changes one field and sees what the merge makes of it.
struct CloudTextBuilder {
    std::vector<CloudSaveText::Group> groups;

    // Level 1 open, no stars, every count 0, every flag off and the tutorials still to do.
    CloudTextBuilder() {
        for (auto* r : {&CloudSaveText::breakfastBar(), &CloudSaveText::cupcakeShop(), &CloudSaveText::saladBar()}) {
            CloudSaveText::Group g;
            g.restaurant = r;
            g.unlock.assign(static_cast<size_t>(r->levels), 0);
            g.unlock[0] = 1;
            g.stars.assign(static_cast<size_t>(r->levels), 0);
            for (const auto& k : r->keys) g.values.push_back(k.rule == CloudSaveText::Rule::Off ? 1 : 0);
            groups.push_back(std::move(g));
        }
    }
    CloudSaveText::Group& breakfast() { return groups[0]; }
    CloudSaveText::Group& cupcake() { return groups[1]; }
    CloudSaveText::Group& salad() { return groups[2]; }

    CloudTextBuilder& openLevels(CloudSaveText::Group& g, int count) {
        for (size_t i = 0; i < g.unlock.size(); ++i) g.unlock[i] = static_cast<int>(i) < count ? 1 : 0;
        return *this;
    }
    CloudTextBuilder& set(const std::string& key, int value) {
        for (auto& g : groups)
            for (size_t i = 0; i < g.restaurant->keys.size(); ++i)
                if (g.restaurant->keys[i].name && key == g.restaurant->keys[i].name) {
                    g.values[i] = value;
                    return *this;
                }
        throw std::invalid_argument("no cloud key " + key);
    }
    std::string text() const { return CloudSaveText::compose(groups); }
    std::string breakfastOnly() const { return CloudSaveText::compose({groups[0]}); }
};

// `text` with the value line under `marker` replaced by what `edit` makes of its fields.
inline std::string editFields(const std::string& text, const std::string& marker,
                              const std::function<void(std::vector<std::string>&)>& edit) {
    std::string out;
    bool next = false;
    for (const std::string& line : CloudSaveText::splitLines(text)) {
        if (next) {
            std::vector<std::string> fields;
            size_t from = 0;
            for (size_t c; (c = line.find(',', from)) != std::string::npos; from = c + 1)
                fields.push_back(line.substr(from, c - from));
            fields.push_back(line.substr(from));
            edit(fields);
            std::string joined;
            for (size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
            out += joined + "\n";
        } else {
            out += line + "\n";
        }
        next = line == marker;
    }
    return out;
}

// A played profile: every key of the three tables and the level arrays hold values of their own.
inline void playProfile() {
    int n = 1;
    for (auto* r : {&CloudSaveText::breakfastBar(), &CloudSaveText::cupcakeShop(), &CloudSaveText::saladBar()}) {
        std::vector<int> open(static_cast<size_t>(r->levels), 0), stars(static_cast<size_t>(r->levels), 0);
        for (int i = 0; i < 7 + n % 5; ++i) open[static_cast<size_t>(i)] = 1;
        for (int i = 0; i < 7; ++i) stars[static_cast<size_t>(i)] = (i + n) % 4;
        PrefCodec::storeIntArray(r->unlockKey, open);
        PrefCodec::storeIntArray(r->starKey, stars);
        for (const auto& k : r->keys)
            if (k.name) fc::Prefs::setInt(k.name, k.isBool() ? n++ % 2 : 1 + n++ % k.hi);
    }
}

// Every key of the three tables and the level arrays reads as it did in `played`.
inline void expectSameProgress(const std::map<std::string, fc::PrefValue>& played) {
    for (auto* r : {&CloudSaveText::breakfastBar(), &CloudSaveText::cupcakeShop(), &CloudSaveText::saladBar()}) {
        for (const char* key : {r->unlockKey, r->starKey}) {
            SCOPED_TRACE(key);
            EXPECT_EQ(fc::Prefs::getString(key), std::get<std::string>(played.at(key)));
        }
        for (const auto& k : r->keys) {
            if (!k.name) continue;
            SCOPED_TRACE(k.name);
            const int was = std::get<int>(played.at(k.name));
            if (k.rule == CloudSaveText::Rule::Off)
                EXPECT_EQ(PrefCodec::loadBool(k.name, true), was == 1);
            else
                EXPECT_EQ(fc::Prefs::getInt(k.name), was);
        }
    }
}

inline std::map<std::string, fc::PrefValue> prefSnapshot() {
    std::map<std::string, fc::PrefValue> out;
    for (const auto& k : fc::Prefs::store().keys()) out[k] = *fc::Prefs::store().get(k);
    return out;
}

// A device with a store of its own; `merge` hands a text over as the host would (it is also the text the
// groups are decided on).
class CloudDevice : public ::testing::Test {
protected:
    std::unique_ptr<GameHarness> h = std::make_unique<GameHarness>();

    static std::map<std::string, fc::PrefValue> snapshot() { return prefSnapshot(); }
    static bool merge(const std::string& text) { return CloudSaveMerge::merge(text, &text); }

    static void openLevels(const char* key, int levels, int open) {
        std::vector<int> a(static_cast<size_t>(levels), 0);
        for (int i = 0; i < open; ++i) a[static_cast<size_t>(i)] = 1;
        PrefCodec::storeIntArray(key, a);
    }
    static void setStars(const char* key, int levels, const std::vector<int>& first) {
        std::vector<int> a(static_cast<size_t>(levels), 0);
        std::copy(first.begin(), first.end(), a.begin());
        PrefCodec::storeIntArray(key, a);
    }
    static int openCount(const char* key) {
        auto a = PrefCodec::loadIntArray(key);
        return static_cast<int>(std::count(a.begin(), a.end(), 1));
    }
    static std::vector<int> firstStars(const char* key, size_t n) {
        auto a = PrefCodec::loadIntArray(key);
        a.resize(n);
        return a;
    }
};
