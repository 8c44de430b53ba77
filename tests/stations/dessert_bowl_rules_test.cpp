/*
 * Checks how the dessert bowls and the in-play shop keep stock, pictures and badges in step in
 * cases a plain serve does not reach. The tests write bought flags, quantities or cash into
 * fc::Prefs before open(), so that the scene is built from those values. They then act by
 * dragging, pressing or tapping, and read back the prefs, the bowl's current item, the labels and
 * the order tags. The prefs are the state that bowls and shop share: a serve takes one portion, a
 * purchase adds nine.
 */
#include <ostream>

#include "BreakfastBarFixture.h"
#include "levels/loadLevels.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "stations/drinks/puddingGenerator.h"

namespace {

// The bowls' stock rules and the in-play shop's badges, beyond the plain serve.
class DessertBowls : public BreakfastBar {
protected:
    fc::GameObject* itemOn(const std::string& bowl) { return game->component<puddingGenerator>(bowl).item(); }
    // Every dessert item of that name lying about, shown or not.
    static int itemsNamed(const std::string& name) {
        // Looks only at objects tagged order+pudding, the tag a gujia carries; a cake is tagged
        // order+cookie and would never be counted.
        int n = 0;
        for (fc::GameObject* o : fc::GameObject::findAllWithTag("order+pudding")) n += o->name() == name ? 1 : 0;
        return n;
    }
};

// Follows one serve through three stages: item hidden, item destroyed, next item laid out. With 5
// in stock a replacement is due, so only the old item's continued existence holds it back.
TEST_F(DessertBowls, TheNextDessertIsLaidOutOnlyOnceTheServedOneIsGone) {
    fc::Prefs::setInt("isGujiaBought", 1);
    fc::Prefs::setInt("gujia_quantity", 5);
    open();
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+pudding"});
    fc::GameObject* item = itemOn("gujia_bowl");
    // Taken while the item is alive: the raw pointer dangles after destruction, whereas the Ref
    // then turns false.
    fc::Ref<fc::GameObject> served = item->ref();
    player->dragOnto(item, customer);
    ASSERT_EQ(entries(customer)[0]->tag(), "ordered+pudding");
    EXPECT_FALSE(item->activeSelf());
    game->step(3);
    EXPECT_TRUE(served);
    EXPECT_EQ(itemOn("gujia_bowl"), item);  // hidden, not yet destroyed: no second one yet
    EXPECT_EQ(itemsNamed("gujia"), 0);      // nothing shown lies on the bowl
    game->step(5);
    EXPECT_FALSE(served);
    fc::GameObject* next = itemOn("gujia_bowl");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->name(), "gujia");
    EXPECT_EQ(next->parent(), nullptr);
    EXPECT_EQ(itemsNamed("gujia"), 1);
}

// Stock decides whether a dessert is laid out, not whether one already lying there can be served.
// The serve subtracts without a floor: the 1 is overwritten with 0, serving makes it -1, and at -1
// the bowl lays out nothing more.
TEST_F(DessertBowls, AnItemServedWhenItsStockIsAlreadyZeroTakesItBelowZeroAndNoneFollows) {
    fc::Prefs::setInt("isCornBought", 1);
    fc::Prefs::setInt("corn_quantity", 1);
    open();
    fc::GameObject* item = itemOn("corn_bowl");
    ASSERT_NE(item, nullptr);
    fc::Prefs::setInt("corn_quantity", 0);  // sold elsewhere while the item lay on the bowl
    game->step();
    EXPECT_EQ(picture(obj("corn_bowl")), "bowl_empty");
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+fish1"});
    player->dragOnto(item, customer);
    EXPECT_EQ(entries(customer)[0]->tag(), "ordered+fish1");
    EXPECT_EQ(game->prefInt("corn_quantity"), -1);
    wait(0.3);
    EXPECT_EQ(itemOn("corn_bowl"), nullptr);
}

// A dessert held over a customer who runs out of patience and leaves: nothing is served or taken from stock,
// and the dessert slides back to its bowl.
TEST_F(DessertBowls, ADessertHeldOverACustomerWhoWalksOffServesNothing) {
    fc::Prefs::setInt("isCakeBought", 1);
    fc::Prefs::setInt("cake_quantity", 4);
    open();
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+cookie"});
    fc::GameObject* item = itemOn("cake_bowl");
    holdOver(item, customer);
    // Makes the customer leave while the finger still holds the cake. The wait for the order panel
    // to go matters, because a release before that would find a matching order+cookie and serve
    // it.
    patience(customer) = 0;
    ASSERT_TRUE(waitUntil([&] { return !customer->child("order")->activeInHierarchy(); }, 2));
    fc::GameObject* entry = entries(customer)[0];
    letGo();
    EXPECT_EQ(entry->tag(), "order+cookie");
    EXPECT_EQ(game->prefInt("cake_quantity"), 4);
    EXPECT_EQ(game->prefInt("PuddingsServe_customerCount"), 0);
    EXPECT_TRUE(item->activeSelf());
    wait(1.5);
    EXPECT_EQ(itemOn("cake_bowl"), item);  // the same item slid back
    EXPECT_TRUE(item->position() == obj("cake_bowl")->position());
}

TEST_F(DessertBowls, AHeldDessertKeepsItsPressedSizeAndIsHiddenAgainOnceBackOnItsBowl) {
    fc::Prefs::setInt("isSandwichBought", 1);
    fc::Prefs::setInt("sandwich_quantity", 4);
    open();
    fc::GameObject* item = itemOn("sandwich_bowl");
    auto* sprite = item->getComponent<fc::SpriteRenderer>();
    EXPECT_FALSE(sprite->enabled());  // the bowl's full picture shows it
    fc::Vec3 rest = item->localScale();
    game->press(item->path());
    EXPECT_TRUE(sprite->enabled());
    EXPECT_FLOAT_EQ(item->localScale().x, 2);
    // Overwrites the size on purpose: x being 2 again after 0.55 seconds shows that the size is
    // reapplied during the hold, not just at the press.
    item->setLocalScale({1, 1, 1});
    wait(0.55);
    EXPECT_FLOAT_EQ(item->localScale().x, 2);
    EXPECT_FLOAT_EQ(item->localScale().z, 1.22f);
    game->release();
    EXPECT_TRUE(item->localScale() == rest);
    wait(0.6);
    EXPECT_FLOAT_EQ(item->localScale().x, rest.x);  // the press routine stopped with the release
    EXPECT_FALSE(sprite->enabled());
}

// One dessert on the shop page. Object names and keys are spelt differently (buy gugiya goes with
// gujia_quantity), so neither can be built from the other.
struct BadgeCase {
    const char* group;
    const char* boughtKey;
    const char* stockKey;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in BadgeCase's namespace; a
// failing case is then shown by its stock key.
inline void PrintTo(const BadgeCase& c, std::ostream* os) { *os << c.stockKey; }

class ShopBadges : public DessertBowls, public ::testing::WithParamInterface<BadgeCase> {};

// A bought dessert shows its badge with the stock from the scene's creation; one not bought keeps its bar,
// and opening the shop writes every stock into the labels, shown or not.
TEST_P(ShopBadges, BoughtDessertsShowTheirStockFromTheStartAndOpeningRefreshesEveryLabel) {
    const BadgeCase& c = GetParam();
    // Resets all five desserts, the tested one included, so its own values have to be written
    // after the loop. The differing stocks, 3 and 7, tell whose number a label holds.
    for (const BadgeCase& other : {BadgeCase{"buy cupcake", "isCupcakeBought", "cupcake_quantity"},
                                   BadgeCase{"buy gugiya", "isGujiaBought", "gujia_quantity"},
                                   BadgeCase{"buy cake", "isCakeBought", "cake_quantity"},
                                   BadgeCase{"buy corn", "isCornBought", "corn_quantity"},
                                   BadgeCase{"buy sandwitch", "isSandwichBought", "sandwich_quantity"}}) {
        fc::Prefs::setInt(other.boughtKey, 0);
        fc::Prefs::setInt(other.stockKey, 3);
    }
    fc::Prefs::setInt(c.boughtKey, 1);
    fc::Prefs::setInt(c.stockKey, 7);
    open();
    const std::string group = std::string("prompt2/Page_2/") + c.group;
    EXPECT_FALSE(obj(group + "/Bar")->activeSelf());
    EXPECT_TRUE(obj(group + "/Badge")->activeSelf());
    EXPECT_EQ(game->label(group + "/Badge/BadgeLabel"), "7");
    const std::string other =
        c.group == std::string("buy corn") ? "prompt2/Page_2/buy cake" : "prompt2/Page_2/buy corn";
    EXPECT_TRUE(obj(other + "/Bar")->activeSelf());
    EXPECT_FALSE(obj(other + "/Badge")->activeSelf());
    // The stock is 3, yet the hidden label reads 0: creation fills in bought desserts only, and
    // the tap below brings the 3.
    EXPECT_EQ(game->label(other + "/Badge/BadgeLabel"), "0");

    fc::Prefs::setInt(c.stockKey, 2);
    tap("InGamePanel/PuddingBtn");
    EXPECT_EQ(game->label(group + "/Badge/BadgeLabel"), "2");
    EXPECT_EQ(game->label(other + "/Badge/BadgeLabel"), "3");
    EXPECT_EQ(fc::Time::timeScale(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desserts, ShopBadges,
                         ::testing::Values(BadgeCase{"buy cupcake", "isCupcakeBought", "cupcake_quantity"},
                                           BadgeCase{"buy gugiya", "isGujiaBought", "gujia_quantity"},
                                           BadgeCase{"buy cake", "isCakeBought", "cake_quantity"},
                                           BadgeCase{"buy corn", "isCornBought", "corn_quantity"},
                                           BadgeCase{"buy sandwitch", "isSandwichBought", "sandwich_quantity"}));

// Each buy button adds to its own dessert's stock, while the game is paused behind the shop.
TEST_F(DessertBowls, EachShopButtonStocksItsOwnDessertWhilePlayStandsStill) {
    // Enough for all five purchases: 5 times 89 is 445, leaving 555.
    fc::Prefs::setInt("Total_Cash", 1000);
    open();
    tap("InGamePanel/PuddingBtn");
    int coins = 1000;
    // Naming std::pair in the first element fixes the list's element type; the plain braced
    // entries after it are converted to that.
    for (auto [button, key] : {std::pair{"buy cupcake", "cupcake_quantity"},
                               {"buy gugiya", "gujia_quantity"},
                               {"buy cake", "cake_quantity"},
                               {"buy corn", "corn_quantity"},
                               {"buy sandwitch", "sandwich_quantity"}}) {
        int before = game->prefInt(key);
        tap(std::string("prompt2/Page_2/") + button);
        coins -= 89;
        EXPECT_EQ(game->prefInt(key), before + 9) << button;
        EXPECT_EQ(game->prefInt("Total_Cash"), coins) << button;
        EXPECT_EQ(game->label(std::string("prompt2/Page_2/") + button + "/Badge/BadgeLabel"),
                  std::to_string(before + 9));
    }
    EXPECT_EQ(fc::Time::timeScale(), 0);
}

}  // namespace
