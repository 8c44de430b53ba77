#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/CoinPurchase.h"
#include "core/PrefCodec.h"
#include "platform/headless/TempDir.h"
#include "platform/prefs/Prefs.h"
#include "shops/StorePages.h"
#include "support/GameHarness.h"

namespace {

using Value = std::optional<fc::PrefValue>;
using Values = std::map<std::string, Value>;

Value i(int v) { return fc::PrefValue{v}; }
Value s(const char* v) { return fc::PrefValue{std::string(v)}; }

// A real save in a fresh folder, in use through fc::Prefs.
class SavedPrefs : public ::testing::Test {
protected:
    std::unique_ptr<fc::TempDir> dir;
    std::shared_ptr<fc::SqlitePrefStore> store;

    void SetUp() override {
        dir = std::make_unique<fc::TempDir>();
        store = fc::SqlitePrefStore::open(dir->path());
        fc::Prefs::use(store);
        fc::Prefs::setInt("Total_Cash", 100);
        fc::Prefs::setString("name", "Ann");
    }
    void TearDown() override { fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>()); }

    static Values read(const fc::PrefStore& from) {
        Values out;
        for (const char* key : {"Total_Cash", "name", "item"}) out[key] = from.get(key);
        return out;
    }
    // What the next launch finds.
    Values reopened() {
        fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>());
        store.reset();
        return read(*fc::SqlitePrefStore::open(dir->path()));
    }
};

struct Left {
    const char* how;
    std::function<void()> run;
    Values after;
};

}  // namespace

// A batch that is not committed writes nothing: every key it wrote, removed or cleared reads again as it was, now
// and at the next launch. An inner batch's commit hands its writes to the outer one, which may still drop them.
TEST_F(SavedPrefs, ABatchLeftWithoutItsCommitLeavesTheSaveAsItWas) {
    const Values before = {{"Total_Cash", i(100)}, {"name", s("Ann")}, {"item", std::nullopt}};
    auto purchaseWrites = [] {
        fc::Prefs::setInt("Total_Cash", 40);
        fc::Prefs::setInt("item", 1);
        fc::Prefs::deleteKey("name");
    };
    const Left cases[] = {
        {"by an exception",
         [&] {
             try {
                 fc::Prefs::Batch b;
                 purchaseWrites();
                 throw std::runtime_error("cut short");
             } catch (const std::runtime_error&) {
             }
         },
         before},
        {"by a return on the way",
         [&] {
             fc::Prefs::Batch b;
             purchaseWrites();
             if (fc::Prefs::hasKey("item")) return;
             b.commit();
         },
         before},
        {"after clearing everything",
         [] {
             fc::Prefs::Batch b;
             fc::Prefs::deleteAll();
             fc::Prefs::setInt("item", 2);
         },
         before},
        {"with an inner batch committed inside it",
         [&] {
             fc::Prefs::Batch outer;
             fc::Prefs::Batch inner;
             purchaseWrites();
             inner.commit();
         },
         before},
        {"inner only, the outer committed",
         [&] {
             fc::Prefs::Batch outer;
             fc::Prefs::setInt("Total_Cash", 70);
             {
                 fc::Prefs::Batch inner;
                 purchaseWrites();
             }
             outer.commit();
         },
         {{"Total_Cash", i(70)}, {"name", s("Ann")}, {"item", std::nullopt}}},
        {"never: committed",
         [&] {
             fc::Prefs::Batch b;
             purchaseWrites();
             b.commit();
         },
         {{"Total_Cash", i(40)}, {"name", std::nullopt}, {"item", i(1)}}},
    };
    for (const Left& c : cases) {
        TearDown();
        SetUp();  // a save of its own
        c.run();
        EXPECT_EQ(read(*store), c.after) << "left " << c.how << ": read at once";
        EXPECT_EQ(reopened(), c.after) << "left " << c.how << ": on disk";
    }
}

TEST_F(SavedPrefs, APurchaseThatThrowsHalfWayLeavesTheCoinsAndTheItemAsTheyWere) {
    EXPECT_THROW(buyWithCoins(60,
                              [](int) {
                                  fc::Prefs::setInt("item", 1);
                                  throw std::runtime_error("the item could not be made");
                              }),
                 std::runtime_error);
    const Values before = {{"Total_Cash", i(100)}, {"name", s("Ann")}, {"item", std::nullopt}};
    EXPECT_EQ(read(*store), before);
    EXPECT_EQ(reopened(), before);
}

namespace {

// The game's save in memory, with a fault: writing `failing` throws, as a store that breaks half-way would.
class FaultyStore : public fc::MemoryPrefStore {
public:
    std::string failing;
    void set(const std::string& key, const fc::PrefValue& value) override {
        if (key == failing) throw std::runtime_error("cannot write " + key);
        fc::MemoryPrefStore::set(key, value);
    }
};

struct CutPurchase {
    const char* name;
    const char* scene;
    std::vector<const char*> taps;  // the last one buys
    const char* failing;            // a key the purchase writes after the coins
};

}  // namespace

// A shop purchase whose write of what it buys fails takes no coins: the coins and everything the purchase wrote
// read as before.
TEST(CutPurchase, AShopPurchaseThatThrowsAfterTakingTheCoinsLeavesThemAsTheyWere) {
    const std::string items = "Panel_items/Scroll View/Container/";
    const CutPurchase cases[] = {
        {"a breakfast-bar sauce",
         "store",
         {"tab_items", "Panel_items/Scroll View/Container/Page_1/buy yellow"},
         "is_yellowSas_bought"},
        {"a breakfast-bar corn, by its purchase count",
         "store",
         {"tab_items", "Panel_items/right_btn_items", "Panel_items/Scroll View/Container/Page_2/buy corn"},
         "corn_buyCount"},
        {"the sea-food pizza oven, by its bought flag",
         "store_forth",
         {"tab_items", "Panel_items/Scroll View/Container/Page_1/buy pizzaMachine"},
         "ispizzaMachine_Bought_forth"},
        {"a cupcake-shop layer", "storeCupcake", {"Itemc1/buy_btn"}, "creamBuyCount"},
    };
    for (const CutPurchase& c : cases) {
        auto store = std::make_shared<FaultyStore>();
        GameHarness h(HarnessOptions{.bootstrap = true, .store = store});
        std::vector<int> open(60, 1);
        PrefCodec::storeIntArray("Level_no_array_forth", open);
        PrefCodec::storeIntArray("Level_no_arrayCupcake", open);
        fc::Prefs::setInt("Total_Cash", 20000);
        h.load(c.scene);
        h.step();
        for (size_t t = 0; t + 1 < c.taps.size(); ++t) h.tap(c.taps[t]);
        h.step(30);  // the page scrolls into place
        const std::vector<std::string> keys = store->keys();
        std::map<std::string, Value> before;
        for (const auto& key : keys) before[key] = store->get(key);
        before[c.failing] = store->get(c.failing);

        store->failing = c.failing;
        EXPECT_THROW(h.tap(c.taps.back()), std::runtime_error) << c.name;
        store->failing.clear();
        std::map<std::string, Value> after;
        for (const auto& key : store->keys()) after[key] = store->get(key);
        after[c.failing] = store->get(c.failing);
        EXPECT_EQ(after, before) << c.name;
        EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 20000) << c.name;

        // The same press on a store that works buys: the fault was the purchase's own.
        h.tap(c.taps.back());
        EXPECT_LT(fc::Prefs::getInt("Total_Cash"), 20000) << c.name;
        EXPECT_NE(store->get(c.failing), before[c.failing]) << c.name;
    }
}
