/*
 * Opens the salad bar shop with chosen saved values and checks what its rows charge, store and
 * show. The catalogue gives one StoreRow per product, and a single parameterised test hands each
 * to expectSellsByItsRule. The other tests cover a first visit, a return after a purchase, and the
 * stars, banner and back key. Saved values have to be in place before the scene opens, so they are
 * passed to open and not set afterwards.
 */
#include "StoreFixture.h"
#include "core/PrefCodec.h"
#include "platform/ads/StandInAds.h"
#include "support/AdsReady.h"

namespace {

class SaladBarStore : public StoreScene {
protected:
    // Hides the base open, which also takes a scene name, so the call to it has to be qualified.
    void open(const std::map<std::string, int>& prefs = {}) { StoreScene::open("store_saladBar", prefs); }
};

// Adds the parameter to the plain fixture, which stays usable by the TEST_F cases below.
class SaladBarStoreRows : public SaladBarStore, public ::testing::WithParamInterface<StoreRow> {};

TEST_P(SaladBarStoreRows, SellEachStepAtItsPriceUpToTheMaximum) {
    // The row's unlock values are saved first; without them a covered row could not be bought
    // from.
    open(GetParam().unlock);
    expectSellsByItsRule(GetParam());
}

const std::vector<int> kDish{500, 1500, 3000, 7000};
const std::vector<int> kFilling{1000, 3000, 5000, 10000};
const std::vector<int> kCandy{500, 1000, 1500, 3000};

// Prices are listed per step, from the first one still to be bought. A counted row also gives the
// number owned at the start: the toaster row starts at 1 and sells at 3000 and then 6000, which
// makes 3. A refill row has a stock key, a bought key, the first price and the refill price. The
// two fry rows unlock with counts of 2 and 1, so both amounts are tried.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SaladBarStoreRows,
    ::testing::Values(
        upgradeRow("Page_1/Sprite1", "stoveUpgradeNo_saladBar", {1500, 2500, 6000, 9000}),
        upgradeRow("Page_1/Sprite2", "teaMachineUpgradeNo_saladBar", {1500, 3500, 5000, 7000}),
        upgradeRow("Page_1/Sprite3", "hotTeaMachineUpgradeNo_saladBar", {1500, 2500, 5000, 7000},
                   {{"hotTeaCount_saladBar", 1}}),
        upgradeRow("Page_1/Sprite4", "fryMachineUpgradeNo_saladBar", {1500, 1500, 3000, 7000},
                   {{"frenchFryCount_saladBar", 2}}),
        upgradeRow("Page_2/Sprite1", "rotiUpgradeNo_saladBar", kDish),
        upgradeRow("Page_2/Sprite2", "teaUpgradeNo_saladBar", kDish),
        upgradeRow("Page_2/Sprite3", "hotTeaUpgradeNo_saladBar", kDish, {{"hotTeaCount_saladBar", 1}}),
        upgradeRow("Page_2/Sprite4", "fryUpgradeNo_saladBar", kDish, {{"frenchFryCount_saladBar", 1}}),
        upgradeRow("Page_3/Sprite1", "saladUpgradeNo_saladBar", kFilling, {{"isSalad_Bought_saladBar", 1}}),
        upgradeRow("Page_3/Sprite2", "nodleUpgradeNo_saladBar", kFilling, {{"isNodle_Bought_saladBar", 1}}),
        upgradeRow("Page_3/Sprite3", "nachoUpgradeNo_saladBar", kFilling, {{"isNacho_Bought_saladBar", 1}}),
        upgradeRow("Page_3/Sprite4", "candy1UpgradeNo_saladBar", kCandy, {{"isCandy1_Bought_saladBar", 1}}),
        upgradeRow("Page_4/Sprite1", "candy2UpgradeNo_saladBar", kCandy, {{"isCandy2_Bought_saladBar", 1}}),
        upgradeRow("Page_4/Sprite2", "candy3UpgradeNo_saladBar", kCandy, {{"isCandy3_Bought_saladBar", 1}}),
        countedRow("Page_1/buy toster", "stoveCount_saladBar", 1, {3000, 6000}),
        countedRow("Page_1/buy honey tea", "teaCount_saladBar", 1, {4500, 5500}),
        countedRow("Page_1/buy lemon tea", "hotTeaCount_saladBar", 0, {3500}),
        countedRow("Page_1/buy coldDrink", "frenchFryCount_saladBar", 0, {1800, 3500, 5000}),
        countedRow("Page_2/buy_plate", "plateCount_saladBar", 1, {500, 1000, 1500, 3000, 5000}),
        oneTimeRow("Page_1/buy yellow", "isSalad_Bought_saladBar", 2500),
        oneTimeRow("Page_1/buy red", "isNodle_Bought_saladBar", 2700),
        oneTimeRow("Page_1/buy salad", "isNacho_Bought_saladBar", 3000),
        refillRow("Page_1/buy cupcake", "isCandy1_count_saladBar", "isCandy1_Bought_saladBar", 500, 99),
        refillRow("Page_2/buy gugiya", "isCandy2_count_saladBar", "isCandy2_Bought_saladBar", 1500, 99),
        refillRow("Page_2/buy corn", "isCandy3_count_saladBar", "isCandy3_Bought_saladBar", 3000, 99)));

TEST_F(SaladBarStore, TheFirstVisitPricesTheNextMachineOfEachRowAndCoversWhatIsMissing) {
    open();
    struct Shown {
        const char* row;
        const char* price;
        const char* badge;
    };
    // The badge is the number owned and the price is for the next one. A row that starts at 1
    // therefore shows the first price in its catalogue list, such as 3000 for the toaster.
    for (const Shown& s : {Shown{"Page_1/buy toster", "3000", "1"}, Shown{"Page_1/buy honey tea", "4500", "1"},
                           Shown{"Page_1/buy lemon tea", "3500", "0"}, Shown{"Page_1/buy coldDrink", "1800", "0"},
                           Shown{"Page_2/buy_plate", "500", "1"}}) {
        EXPECT_EQ(price(items(s.row)), s.price) << s.row;
        EXPECT_EQ(badge(items(s.row)), s.badge) << s.row;
    }
    // These upgrades belong to the hot tea machine and the fryer, both at a count of 0 here, so
    // their covers are up.
    for (const char* covered : {"Page_1/Sprite3", "Page_1/Sprite4", "Page_2/Sprite3", "Page_2/Sprite4"})
        EXPECT_TRUE(shown(upgrades(covered) + "/Bar")) << covered;
    EXPECT_FALSE(shown(upgrades("Page_1/Sprite1") + "/Bar"));
}

TEST_F(SaladBarStore, ABoughtHotTeaMachineShowsAsOwnedOnTheNextVisit) {
    open({{"Total_Cash", 3500}});
    press(items("Page_1/buy lemon tea"));
    EXPECT_EQ(coins(), 0);
    // Loaded directly and not through open, so the row is drawn from what the purchase itself
    // saved.
    h->load("store_saladBar");
    h->step();
    const std::string row = items("Page_1/buy lemon tea");
    EXPECT_TRUE(maxed(row));
    EXPECT_EQ(badge(row), "1");
    EXPECT_FALSE(shown(upgrades("Page_1/Sprite3") + "/Bar"));
}

TEST_F(SaladBarStore, StarsOfAllSixtyLevelsTheBannerAndTheWayBack) {
    auto& ads = fc::StandInAds::get();
    // One star on each of 60 levels adds up to the 60 on the label. The stars and the ads are
    // prepared before the shop opens.
    PrefCodec::storeIntArray("Level_star_arraySaladBar", std::vector<int>(60, 1));
    acceptPrivacyAndWarmUpAds(*h);
    open();
    EXPECT_EQ(h->label("Total_stars"), "60");
    EXPECT_TRUE(ads.bannerVisible());
    h->key("escape");
    EXPECT_EQ(h->scene(), "levelScreen_saladbar");
    // Leaving by key plays no button click.
    EXPECT_EQ(timesPlayed("btnclick"), 0);
}

}  // namespace
