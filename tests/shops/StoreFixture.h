#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "core/PrefCodec.h"
#include "platform/ads/StandInAds.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/gameservices/StandInGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shops/StorePages.h"
#include "support/GameHarness.h"

// One row of a tabbed shop and what it sells: the prices in the order they are charged.
struct StoreRow {
    enum Kind { upgrade, counted, oneTime, refill } kind;
    std::string row;  // "Panel_Upgrades/.../Page_1/Sprite1"
    std::string key;  // level, count or stock key
    std::vector<int> prices;
    std::map<std::string, int> unlock = {};  // what must be owned before the row can be pressed
    int start = 0;                           // counted rows: the count a fresh install owns
    std::string flag = {};                   // refill rows: the bought flag
};
inline void PrintTo(const StoreRow& r, std::ostream* os) { *os << r.row; }

inline StoreRow upgradeRow(const std::string& page, const std::string& key, std::vector<int> prices,
                           std::map<std::string, int> unlock = {}) {
    return {StoreRow::upgrade, "Panel_Upgrades/Scroll View/Container/" + page, key, std::move(prices),
            std::move(unlock)};
}
inline StoreRow countedRow(const std::string& page, const std::string& key, int start, std::vector<int> prices) {
    return {StoreRow::counted, "Panel_items/Scroll View/Container/" + page, key, std::move(prices), {}, start};
}
inline StoreRow oneTimeRow(const std::string& page, const std::string& flag, int price) {
    return {StoreRow::oneTime, "Panel_items/Scroll View/Container/" + page, flag, {price}};
}
// Three purchases: the first and two refills.
inline StoreRow refillRow(const std::string& page, const std::string& stock, const std::string& flag, int first,
                          int again) {
    return {StoreRow::refill, "Panel_items/Scroll View/Container/" + page, stock, {first, again, again}, {}, 0, flag};
}

// A coin shop scene opened as a player would reach it, with the persistent "Engine" for sounds and services.
// Rows are pressed by tapping: the test turns to the row's tab and page first, so a shown cover blocks the tap.
class StoreScene : public ::testing::Test {
public:
    static std::string upgrades(const std::string& row) { return "Panel_Upgrades/Scroll View/Container/" + row; }
    static std::string items(const std::string& row) { return "Panel_items/Scroll View/Container/" + row; }

protected:
    void SetUp() override {
        fc::DesktopHost::standIn().clear();
        fc::StandInGameServices::standIn().clear();
        fc::StandInAds::get().reset();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
    }

    void open(const std::string& scene, const std::map<std::string, int>& prefs = {}) {
        for (auto& [k, v] : prefs) fc::Prefs::setInt(k, v);
        h->load(scene);
        h->step();
        fc::Audio::clearPlayed();
    }

    // Opens the tab and page that hold the row ("Page_2/buy corn" under a panel path).
    void turnTo(const std::string& rowPath) {
        const bool upgradesPage = rowPath.starts_with("Panel_Upgrades");
        const std::string panel = upgradesPage ? "Panel_Upgrades" : "Panel_items";
        if (!h->active(panel)) h->tap(upgradesPage ? "tab_upgrades" : "tab_items");
        const auto at = rowPath.find("Page_");
        const int page = std::stoi(rowPath.substr(at + 5)) - 1;
        auto& pages = h->component<StorePages>(panel + "/Scroll View");
        const std::string right = upgradesPage ? "right_btn_upgrade" : "right_btn_items";
        const std::string left = upgradesPage ? "left_btn_upgrade" : "left_btn_items";
        while (pages.currentPage() < page) h->tap(panel + "/" + right);
        while (pages.currentPage() > page) h->tap(panel + "/" + left);
    }

    void press(const std::string& rowPath) {
        turnTo(rowPath);
        h->tap(rowPath);
    }

    // The first `n` of a restaurant's 60 levels open.
    static void openLevels(const char* unlockKey, int n) {
        std::vector<int> unlocked(60, 0);
        for (int i = 0; i < n; ++i) unlocked[i] = 1;
        PrefCodec::storeIntArray(unlockKey, unlocked);
    }

    int coins() const { return h->prefInt("Total_Cash"); }
    void setCoins(int n) { fc::Prefs::setInt("Total_Cash", n); }
    std::string price(const std::string& row) const { return h->label(row + "/PriceTag/Price"); }
    std::string badge(const std::string& row) const { return h->label(row + "/Badge/BadgeLabel"); }
    bool shown(const std::string& path) const { return h->object(path).activeSelf(); }
    bool maxed(const std::string& row) const { return !shown(row + "/PriceTag") && shown(row + "/upgraded"); }
    bool noCoinPrompt() const { return h->active("nocoin_prompt"); }
    void closeNoCoinPrompt() { h->tap("nocoin_prompt/panel/close"); }
    float progress(const std::string& row) const {
        return h->object(row + "/Progress Bar").getComponent<fc::ProgressBar>()->value;
    }
    static int timesPlayed(const std::string& clip) {
        int n = 0;
        for (auto& p : fc::Audio::played())
            if (p.clip == clip) ++n;
        return n;
    }

    // Checks a row against its rule from a fresh start: refused one coin short, then every step bought with
    // exactly the coins it costs, then the maxed row ignores presses.
    void expectSellsByItsRule(const StoreRow& r) {
        SCOPED_TRACE(r.row);
        const int total = std::accumulate(r.prices.begin(), r.prices.end(), 0);
        setCoins(r.prices[0] - 1);
        press(r.row);
        EXPECT_TRUE(noCoinPrompt());
        EXPECT_EQ(coins(), r.prices[0] - 1);
        EXPECT_EQ(h->prefInt(r.key, r.start), r.start);
        closeNoCoinPrompt();
        EXPECT_FALSE(noCoinPrompt());

        setCoins(total);
        int paid = 0;
        for (size_t i = 0; i < r.prices.size(); ++i) {
            EXPECT_EQ(price(r.row), std::to_string(r.prices[i])) << "step " << i;
            press(r.row);
            paid += r.prices[i];
            EXPECT_EQ(coins(), total - paid) << "step " << i;
            switch (r.kind) {
                case StoreRow::upgrade:
                    EXPECT_EQ(h->prefInt(r.key), static_cast<int>(i) + 1);
                    EXPECT_FLOAT_EQ(progress(r.row), std::min(1.0f, (i + 2) * 0.2f));
                    break;
                case StoreRow::counted:
                    EXPECT_EQ(h->prefInt(r.key), r.start + static_cast<int>(i) + 1);
                    EXPECT_EQ(badge(r.row), std::to_string(r.start + i + 1));
                    break;
                case StoreRow::oneTime:
                    EXPECT_EQ(h->prefInt(r.key), 1);
                    break;
                case StoreRow::refill:
                    EXPECT_EQ(h->prefInt(r.key), 9 * static_cast<int>(i + 1));
                    EXPECT_EQ(badge(r.row), std::to_string(9 * (i + 1)));
                    EXPECT_EQ(h->prefInt(r.flag), 1);
                    break;
            }
        }
        EXPECT_FALSE(noCoinPrompt());
        EXPECT_EQ(coins(), 0);
        if (r.kind == StoreRow::refill) return;  // a stock has no maximum
        EXPECT_TRUE(maxed(r.row));
        if (r.kind == StoreRow::oneTime) {
            EXPECT_TRUE(shown(r.row + "/Bar"));
        }

        // The maxed or bought row takes no more coins, plays nothing and shows no prompt.
        setCoins(100000);
        const int before = h->prefInt(r.key);
        fc::Audio::clearPlayed();
        press(r.row);
        EXPECT_EQ(coins(), 100000);
        EXPECT_EQ(h->prefInt(r.key), before);
        EXPECT_TRUE(fc::Audio::played().empty());
        EXPECT_FALSE(noCoinPrompt());
    }

    std::unique_ptr<GameHarness> h;
};
