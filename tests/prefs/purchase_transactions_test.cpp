#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/PrefCodec.h"
#include "customers/CustomerCore.h"
#include "customers/OrderServing.h"
#include "customers/customerOrder2.h"
#include "customers/customer_generator.h"
#include "customers/onCashClick.h"
#include "levels/dataEntry_cupcake.h"
#include "levels/loadLevels.h"
#include "menus/level.h"
#include "menus/level_cupcake.h"
#include "platform/ads/StandInAds.h"
#include "platform/engine/Clock.h"
#include "platform/gameservices/StandInGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "prefs/CutShortSave.h"
#include "shops/StorePages.h"
#include "support/AdsReady.h"
#include "support/GameHarness.h"

namespace {

using Value = std::optional<fc::PrefValue>;
using Values = std::map<std::string, Value>;

std::string show(const Value& v) {
    if (!v) return "(none)";
    if (const int* i = std::get_if<int>(&*v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&*v)) return std::to_string(*f);
    return '"' + std::get<std::string>(*v) + '"';
}
std::string show(const Values& values) {
    std::string out;
    for (const auto& [key, value] : values) out += (out.empty() ? "" : ", ") + key + " " + show(value);
    return out;
}

class PurchaseSave;

// One kind of purchase: how the player gets to it, the taps (or the moment) that make it, and the keys it writes
// together: the coins and what they buy. Every key changes in the purchase.
struct Purchase {
    const char* name;
    std::function<void(PurchaseSave&)> reach;
    std::function<void(PurchaseSave&)> buy;
    std::vector<std::string> keys;
};
void PrintTo(const Purchase& p, std::ostream* os) { *os << p.name; }

// The real scenes on a real save, with the persistent "Engine" as the game has it and stand-in services.
class PurchaseSave : public ::testing::TestWithParam<std::tuple<Purchase, Cut>> {
public:
    FullDiskVfs disk;  // before the save, which opens through it, and after it, which closes through it
    std::shared_ptr<CutShortSave> save;
    std::unique_ptr<GameHarness> h;

    void SetUp() override {
        fc::DesktopHost::standIn().clear();
        fc::DesktopHost::standIn().setSignedIn(true);
        fc::StandInGameServices::standIn().clear();
        fc::StandInAds::get().reset();
        save = std::make_shared<CutShortSave>(disk);
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true, .store = save});
    }
    void TearDown() override { fc::Clock::unpin(); }

    static void set(const std::string& key, int value) { fc::Prefs::setInt(key, value); }
    // An unlock array with the first `n` of `levels` levels open.
    static void openLevels(const std::string& key, int levels, int n) {
        std::vector<int> a(levels, 0);
        for (int i = 0; i < n; ++i) a[i] = 1;
        PrefCodec::storeIntArray(key, a);
    }
    static void pinClock(int day) {
        fc::Clock::pin(0, 0);
        fc::Clock::pin(fc::Clock::fromLocal(fc::DateTime{2026, 3, day, 12, 0, 0}), 0);
    }

    void open(const std::string& scene) {
        h->load(scene);
        h->step();
    }
    void tap(const std::string& path) { h->tap(path); }

    // A row of a tabbed shop, pressed as a player does: its tab and page first.
    void pressShopRow(const std::string& rowPath) {
        const bool upgrades = rowPath.starts_with("Panel_Upgrades");
        const std::string panel = upgrades ? "Panel_Upgrades" : "Panel_items";
        if (!h->active(panel)) h->tap(upgrades ? "tab_upgrades" : "tab_items");
        const int page = std::stoi(rowPath.substr(rowPath.find("Page_") + 5)) - 1;
        auto& pages = h->component<StorePages>(panel + "/Scroll View");
        while (pages.currentPage() < page) h->tap(panel + (upgrades ? "/right_btn_upgrade" : "/right_btn_items"));
        while (pages.currentPage() > page) h->tap(panel + (upgrades ? "/left_btn_upgrade" : "/left_btn_items"));
        h->tap(rowPath);
    }

    // Steps until `done` holds, at most `steps` steps; false when it never did.
    bool stepUntil(const std::function<bool()>& done, int steps) {
        for (int i = 0; i < steps; ++i) {
            if (done()) return true;
            h->step();
        }
        return done();
    }

    // The breakfast bar's play scene at a level, past the guided first play and the intro's shutter.
    void playBreakfast(int levelNo) {
        PrefCodec::storeBool("isTutorial", false);
        PrefCodec::storeBool("isCoffeeTutorial", false);
        set("isBurnTutorial", 0);
        set("isbreadBurnTutorial", 0);
        level::selected_level = levelNo;
        open("mode1_new");
        ASSERT_TRUE(stepUntil([this] { return !h->active("shutter"); }, 600)) << "the shutter never opened";
    }

    // The cupcake shop's play scene at a level with no customers coming, past its target card.
    void playCupcakes(int levelNo) {
        acceptPrivacyAndWarmUpAds(*h);
        PrefCodec::storeBool("isTutorial_cupcake", false);
        level_cupcake::selected_level = levelNo;
        h->load("newGamePlay");
        h->find("customers/customerGenerator")->setActive(false);
        const std::string ok = "Target_" + std::to_string(dataEntry_cupcake::targetType) + "/ok_btn";
        ASSERT_TRUE(stepUntil([&] { return h->active(ok); }, 600)) << "the target card's OK never showed";
        h->tap(ok);
        h->advance(0.8);
    }

    // A breakfast-bar customer at seat 1 served one coffee, who leaves a cash note of 20 coins on the counter.
    void coffeeCustomerPays() {
        level::selected_level = 16;
        PrefCodec::storeBool("isTutorial", false);
        PrefCodec::storeBool("isCoffeeTutorial", false);
        h->load("mode1_new");
        auto& lists = h->component<loadLevels>("levelLoader");
        lists.custOrderNO.insert(lists.custOrderNO.begin(), 0);
        lists.itemsArray.insert(lists.itemsArray.begin(), 4);  // a coffee
        *customerOrder2::budgetOf(4) += 1;
        auto waiting = [this] {
            fc::GameObject* c = h->find("customer_1");
            return c && c->child("order")->activeInHierarchy() && c->getComponent<CustomerCore>()->oneTym == 1;
        };
        ASSERT_TRUE(stepUntil(waiting, 60 * 60)) << "nobody sat at seat 1";
        fc::GameObject* entry = nullptr;
        for (fc::GameObject* e : h->object("customer_1").child("order")->children())
            if (isWaitingEntryTag(e->tag())) entry = e;
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(serveOrderEntry(entry));
        auto note = [this] {
            for (fc::GameObject* o : fc::GameObject::findAllWithTag("cash"))
                if (o->name() == "1") return true;
            return false;
        };
        ASSERT_TRUE(stepUntil(note, 600)) << "no cash note was left";
    }

    // A breakfast-bar level whose clock runs, with no customers coming.
    void breakfastLevelUnderWay(int levelNo) {
        level::selected_level = levelNo;
        h->load("mode1_new");
        if (auto* generator = h->find("customerGenerator")) generator->setActive(false);
        auto& loader = h->component<loadLevels>("levelLoader");
        ASSERT_TRUE(stepUntil([&] { return loader.runningRoutines("timer") > 0; }, 600)) << "no clock";
    }
    // Every customer done with the level cash at `cash` and a full bar; the level is decided on this step.
    void finishBreakfastLevel(int cash) {
        onCashClick::currentCashAmount = cash;
        h->component<fc::Image>("BarFill").fillAmount = 1.0f;
        customer_generator::allCustomersDone = true;
        h->step();
    }

protected:
    Values values(const std::vector<std::string>& keys) const {
        Values out;
        for (const auto& key : keys) out[key] = save->get(key);
        return out;
    }
    // The save in `dir` opened again, as the next launch opens it.
    static Values reopened(const std::string& dir, const std::vector<std::string>& keys) {
        auto store = fc::SqlitePrefStore::open(dir);
        Values out;
        for (const auto& key : keys) out[key] = store->get(key);
        return out;
    }
    // The game quits: the scene goes and the save closes.
    void quit() {
        h.reset();
        save->close();
    }
};

// Each purchase is one transaction: however the save is cut short right after the purchase's first write, the
// save opened again holds the coins and what they buy both old or both new. A kill leaves one or the other at
// every moment, the finished purchase whole; a disk that stays full keeps neither; a disk freed again before the
// game closes gets both.
TEST_P(PurchaseSave, CoinsAndWhatTheyBuyAreBothOldOrBothNewWhenTheSaveIsOpenedAgain) {
    const auto& [purchase, cut] = GetParam();
    purchase.reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    const Values before = values(purchase.keys);

    save->watch(cut, purchase.keys);
    purchase.buy(*this);
    save->stopWatching();
    const Values after = values(purchase.keys);
    ASSERT_TRUE(save->started()) << "the purchase wrote nothing";
    for (const auto& key : purchase.keys)
        ASSERT_TRUE(before.at(key) != after.at(key)) << key << " did not change: the purchase was not made";

    const std::string wanted = "old: " + show(before) + "\nnew: " + show(after);
    switch (cut) {
        case Cut::killed: {
            const auto kills = save->killedSaves();
            ASSERT_GE(kills.size(), 2u);
            for (size_t k = 0; k < kills.size(); ++k) {
                const Values saved = reopened(kills[k], purchase.keys);
                EXPECT_TRUE(saved == before || saved == after)
                    << "killed " << (k == 0 ? "before the purchase" : "after its write " + std::to_string(k)) << ": "
                    << show(saved) << "\n"
                    << wanted;
            }
            EXPECT_TRUE(reopened(kills.back(), purchase.keys) == after) << "the finished purchase is not on disk";
            break;
        }
        case Cut::diskFull: {
            EXPECT_FALSE(save->saveProblem().empty()) << "the player is not told that progress is not saved";
            quit();
            disk.full = false;
            const Values saved = reopened(save->dir(), purchase.keys);
            EXPECT_TRUE(saved == before) << "a purchase that could not be saved is half on disk: " << show(saved)
                                         << "\n"
                                         << wanted;
            break;
        }
        case Cut::diskFullThenFreed: {
            disk.full = false;
            quit();
            const Values saved = reopened(save->dir(), purchase.keys);
            EXPECT_TRUE(saved == after) << "the purchase kept for the next save was lost: " << show(saved) << "\n"
                                        << wanted;
            break;
        }
    }
}

std::string upgrades(const std::string& row) { return "Panel_Upgrades/Scroll View/Container/" + row; }
std::string items(const std::string& row) { return "Panel_items/Scroll View/Container/" + row; }

// A row of a tabbed shop (breakfast bar "store", salad bar "store_saladBar", sea food "store_forth"), pressed
// with 20000 coins and what `owned` gives already owned.
Purchase shopRow(const char* name, const char* scene, std::string row, std::vector<std::string> keys,
                 std::map<std::string, int> owned = {}) {
    return {name,
            [scene, owned](PurchaseSave& s) {
                // The sea-food shop covers rows until enough levels are open.
                if (std::string(scene) == "store_forth") s.openLevels("Level_no_array_forth", 60, 60);
                for (const auto& [key, value] : owned) s.set(key, value);
                s.set("Total_Cash", 20000);
                s.open(scene);
            },
            [row](PurchaseSave& s) { s.pressShopRow(row); }, std::move(keys)};
}

// A row of the cupcake shop's own shop, every level open; upgrade rows are on the upgrades tab.
Purchase cupcakeShopRow(const char* name, std::string row, std::vector<std::string> keys, bool upgradesTab = false) {
    return {name,
            [upgradesTab](PurchaseSave& s) {
                s.openLevels("Level_no_arrayCupcake", 60, 60);
                s.set("Total_Cash", 20000);
                s.open("storeCupcake");
                if (upgradesTab) s.tap("foodUpdate_btn");
            },
            [row](PurchaseSave& s) { s.tap(row + "/buy_btn"); }, std::move(keys)};
}

// The unlock prompt of a level on a restaurant's level screen, opened by pressing the level.
Purchase unlockPrompt(const char* name, const char* screen, const char* unlockKey, int levels, int levelNo,
                      std::vector<std::string> keys, std::map<std::string, int> owned = {}) {
    const std::string button = "Items" + std::to_string((levelNo + 9) / 10) + "/" + std::to_string(levelNo);
    const std::string buy = "level_buy_panel/prompt_level" + std::to_string(levelNo) + "/buy";
    return {name,
            [=](PurchaseSave& s) {
                s.openLevels(unlockKey, levels, levelNo);
                for (const auto& [key, value] : owned) s.set(key, value);
                s.set("Total_Cash", 20000);
                s.open(screen);
                s.tap(button);
                s.h->step();
                ASSERT_TRUE(s.h->active(buy)) << "the unlock prompt did not open";
            },
            [buy](PurchaseSave& s) { s.tap(buy); }, std::move(keys)};
}

const Purchase kPurchases[] = {
    // The tabbed shops: one row of each rule, and the rows whose press writes more than its rule.
    shopRow("BreakfastUpgrade", "store", upgrades("Page_1/Sprite1"), {"Total_Cash", "ToasterMachine_Upgrade_No"}),
    shopRow("BreakfastMachine", "store", items("Page_1/buy toster"), {"Total_Cash", "ToasterMachine_quantity"}),
    shopRow("BreakfastSauce", "store", items("Page_1/buy yellow"), {"Total_Cash", "is_yellowSas_bought"}),
    shopRow("BreakfastFirstDessert", "store", items("Page_1/buy cupcake"),
            {"Total_Cash", "cupcake_quantity", "isCupcakeBought"}),
    shopRow("BreakfastDessertRefill", "store", items("Page_2/buy sandwitch"), {"Total_Cash", "sandwich_quantity"},
            {{"isSandwichBought", 1}, {"sandwich_quantity", 2}}),
    shopRow("BreakfastCornWithItsCount", "store", items("Page_2/buy corn"),
            {"Total_Cash", "corn_buyCount", "corn_quantity", "isCornBought"}),
    shopRow("BreakfastCakeRefillWithItsCount", "store", items("Page_2/buy cake"),
            {"Total_Cash", "cake_buyCount", "cake_quantity"}, {{"isCakeBought", 1}}),
    shopRow("SaladBarPlate", "store_saladBar", items("Page_2/buy_plate"), {"Total_Cash", "plateCount_saladBar"}),
    shopRow("SaladBarFirstCandy", "store_saladBar", items("Page_1/buy cupcake"),
            {"Total_Cash", "isCandy1_count_saladBar", "isCandy1_Bought_saladBar"}),
    shopRow("SeaFoodPizzaOven", "store_forth", items("Page_1/buy pizzaMachine"),
            {"Total_Cash", "pizza_count_forth", "ispizzaMachine_Bought_forth"}),
    shopRow("SeaFoodTopping", "store_forth", items("Page_1/buy pizzaTop1"), {"Total_Cash", "ispizzaTop1_Bought_forth"}),
    shopRow("SeaFoodFirstLollipops", "store_forth", items("Page_2/buy rs2"),
            {"Total_Cash", "isCandy2_count_forth", "isCandy2_Bought_forth"}),
    shopRow("SeaFoodUpgrade", "store_forth", upgrades("Page_1/Sprite1"), {"Total_Cash", "potUpgradeNo_forth"}),

    // The cupcake shop's own shop.
    cupcakeShopRow("CupcakeLayer", "Itemc1", {"Total_Cash", "creamBuyCount"}),
    cupcakeShopRow("CupcakeSavingPot", "ItemSave", {"Total_Cash", "savinPotCount"}),
    cupcakeShopRow("CupcakeDessert", "ItemR1",
                   {"Total_Cash", "sweetBallCount_cupcake", "IsBoughtSweetBalls", "PuddingBuyCount"}),
    cupcakeShopRow("CupcakeUpgrade", "ItemI_update", {"Total_Cash", "icing_upgradeNo"}, true),

    // The unlock prompts on the level screens.
    unlockPrompt("BreakfastJamPrompt", "home", "level_no_array", 50, 3, {"Total_Cash", "is_redSas_bought"}),
    unlockPrompt("CupcakeSweetBallsPrompt", "home_cupcake", "Level_no_arrayCupcake", 60, 19,
                 {"Total_Cash", "sweetBallCount_cupcake", "IsBoughtSweetBalls", "PuddingBuyCount"}),
    unlockPrompt("SaladBarHotTeaMachinePrompt", "levelScreen_saladbar", "Level_no_arraySaladBar", 60, 11,
                 {"Total_Cash", "hotTeaCount_saladBar"}, {{"hotTeaCount_saladBar", 0}}),
    unlockPrompt("SeaFoodCandyPrompt", "levelScreen_forth", "Level_no_array_forth", 60, 3,
                 {"Total_Cash", "isCandy1_Bought_forth", "isCandy1_count_forth"}),

    // The dessert shops inside a level.
    {"BreakfastPlayDessertShop",
     [](PurchaseSave& s) {
         s.set("Total_Cash", 500);
         s.set("corn_quantity", 2);
         s.playBreakfast(2);
         s.tap("InGamePanel/PuddingBtn");
     },
     [](PurchaseSave& s) { s.tap("prompt2/Page_2/buy corn"); },
     {"Total_Cash", "corn_quantity"}},
    {"CupcakePlayDessertShop",
     [](PurchaseSave& s) {
         s.set("Total_Cash", 500);
         s.set("PuddingBuyCount", 1);  // the play scene's dessert button shows once a dessert is opened
         s.playCupcakes(8);
         s.tap("PuddingBtn");
     },
     [](PurchaseSave& s) { s.tap("ItemR1/buy_btn"); },
     {"Total_Cash", "sweetBallCount_cupcake"}},

    // Coins given for something kept with them.
    {"DailyBonusClaim",
     [](PurchaseSave& s) {
         s.set("Total_Cash", 1000);
         s.set("privacypolicy", 1);
         PurchaseSave::pinClock(10);
         s.open("main_home");  // the first visit only starts the count
         PurchaseSave::pinClock(11);
         s.open("main_home");
         ASSERT_TRUE(s.h->active("DailyBonus/dailyBonus")) << "no bonus offered";
         s.tap("DailyBonus/dailyBonus/panel/candy2");
         s.h->advance(0.3);
     },
     [](PurchaseSave& s) { s.tap("DailyBonus/dailyBonus/panel/claimBtn"); },
     {"Total_Cash", "CurDate3"}},
    {"CashNoteCollected",
     [](PurchaseSave& s) { s.coffeeCustomerPays(); },
     [](PurchaseSave& s) { s.tap("1"); },
     {"Total_Cash", "totalEarnings"}},
    {"LevelWon",
     [](PurchaseSave& s) { s.breakfastLevelUnderWay(10); },
     [](PurchaseSave& s) { s.finishBreakfastLevel(281); },
     {"level_no_array", "HighScore"}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseSave,
                         ::testing::Combine(::testing::ValuesIn(kPurchases),
                                            ::testing::Values(Cut::killed, Cut::diskFull, Cut::diskFullThenFreed)),
                         [](const auto& info) {
                             const Cut cut = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + (cut == Cut::killed ? "_Killed"
                                                                                 : cut == Cut::diskFull
                                                                                     ? "_DiskFull"
                                                                                     : "_DiskFullThenFreed");
                         });

}  // namespace
