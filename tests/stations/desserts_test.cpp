/*
 * Checks where a dessert can end up once it is dragged off its bowl: with a customer, in the
 * dustbin or back home, and what each outcome does to stock, patience, cash and the serve count.
 * The bought flag and stock are stored before open(), which builds the scene from them; the test
 * then seats a customer, replaces the order and drags the bowl's item. The serve itself is judged
 * at once, while replacement, sliding home and the cash deduction are checked after a wait. The
 * last tests cover the stored dessert total's icons and the hint that a pause hides.
 */
#include <ostream>

#include "BreakfastBarFixture.h"
#include "RecordingHost.h"
#include "core/manager.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "services/AchievementIds.h"
#include "stations/drinks/puddingGenerator.h"

namespace {

class Desserts : public BreakfastBar {
protected:
    // Asks the bowl anew on each call, because its item is replaced after a serve and is null when
    // nothing is laid out.
    fc::GameObject* itemOn(const std::string& bowl) { return game->component<puddingGenerator>(bowl).item(); }
};

struct DessertKind {
    const char* bowl;
    const char* boughtKey;
    const char* stockKey;
    const char* item;
    // The order tag does not follow the item's name: a cupcake answers order+cake, while a cake
    // answers order+cookie. The full bowl's picture takes its middle word from this tag.
    const char* tag;
    const char* full;
};
inline void PrintTo(const DessertKind& d, std::ostream* os) { *os << d.item; }

class EachDessert : public Desserts, public ::testing::WithParamInterface<DessertKind> {};

TEST_P(EachDessert, IsServedFromStockAndTheStockFalls) {
    const DessertKind& d = GetParam();
    fc::Prefs::setInt(d.boughtKey, 1);
    fc::Prefs::setInt(d.stockKey, 2);
    open();
    fc::GameObject* item = itemOn(d.bowl);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), d.item);
    EXPECT_EQ(item->tag(), d.tag);
    EXPECT_TRUE(item->position() == obj(d.bowl)->position());
    EXPECT_EQ(picture(obj(d.bowl)), d.full);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {d.tag});
    patience(customer) = 50;
    // With this flag set patience does not run down, so the gain of 20 can be compared exactly, 50
    // to 70.
    loadLevels::isStoreOpenInGamePlay = true;
    player->dragOnto(item, customer);
    // Skips the six characters of "order+", so order+fish1 gives fish1 and the expected tag is
    // ordered+fish1.
    EXPECT_EQ(entries(customer)[0]->tag(), "ordered+" + std::string(d.tag).substr(6));
    EXPECT_FLOAT_EQ(patience(customer), 70);
    EXPECT_EQ(game->prefInt(d.stockKey), 1);
    EXPECT_EQ(game->prefInt("PuddingsServe_customerCount"), 1);
    // The served item is gone (its memory may be reused, so it is followed by reference) and a new one lies
    // on the bowl, ready to be picked up.
    fc::Ref<fc::GameObject> served = item->ref();
    wait(0.2);
    EXPECT_FALSE(served);
    fc::GameObject* next = itemOn(d.bowl);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(next->position() == obj(d.bowl)->position());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachDessert,
    ::testing::Values(
        DessertKind{"gujia_bowl", "isGujiaBought", "gujia_quantity", "gujia", "order+pudding", "bowl_pudding_full"},
        DessertKind{"cupcake_bowl", "isCupcakeBought", "cupcake_quantity", "cupcake", "order+cake", "bowl_cake_full"},
        DessertKind{"cake_bowl", "isCakeBought", "cake_quantity", "cake", "order+cookie", "bowl_cookie_full"},
        DessertKind{"corn_bowl", "isCornBought", "corn_quantity", "corn", "order+fish1", "bowl_fish1_full"},
        DessertKind{"sandwich_bowl", "isSandwichBought", "sandwich_quantity", "sandwich", "order+fish2",
                    "bowl_fish2_full"}));

// Takes the stock from 1 to 0 and then to 9. The 200 in cash covers the one purchase, which costs
// 89.
TEST_F(Desserts, TheLastPortionServedLeavesTheBowlEmptyUntilTheInPlayShopRefillsIt) {
    fc::Prefs::setInt("isGujiaBought", 1);
    fc::Prefs::setInt("gujia_quantity", 1);
    fc::Prefs::setInt("Total_Cash", 200);
    open();
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+pudding"});
    player->dragOnto(itemOn("gujia_bowl"), customer);
    wait(0.3);
    EXPECT_EQ(game->prefInt("gujia_quantity"), 0);
    EXPECT_EQ(itemOn("gujia_bowl"), nullptr);
    EXPECT_EQ(picture(obj("gujia_bowl")), "bowl_empty");

    tap("InGamePanel/PuddingBtn");
    tap("prompt2/Page_2/buy gugiya");
    EXPECT_EQ(game->prefInt("gujia_quantity"), 9);
    game->step();  // the bowl lays out a dessert even while the shop holds time still
    EXPECT_NE(itemOn("gujia_bowl"), nullptr);
    EXPECT_EQ(picture(obj("gujia_bowl")), "bowl_pudding_full");
    // The bowl's picture is put right on the next step, whatever changed it or its renderer meanwhile.
    setSprite(obj("gujia_bowl"), "bowl_empty");
    game->step();
    EXPECT_EQ(picture(obj("gujia_bowl")), "bowl_pudding_full");
    // Swaps the renderer for a new one showing the wrong picture. The bowl must look its renderer
    // up again, as a pointer kept from before would refer to a destroyed component.
    fc::GameObject::destroyComponent(obj("gujia_bowl")->getComponent<fc::SpriteRenderer>());
    obj("gujia_bowl")->addComponent<fc::SpriteRenderer>()->sprite = "bowl_empty";
    game->step();
    EXPECT_EQ(picture(obj("gujia_bowl")), "bowl_pudding_full");
}

TEST_F(Desserts, ADessertBinnedAfterBrushingPastACustomerCostsFiveAndAPortion) {
    fc::Prefs::setInt("isCakeBought", 1);
    fc::Prefs::setInt("cake_quantity", 3);
    open();
    onCashClick::currentCashAmount = 30;
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+cookie"});
    patience(customer) = 50;
    loadLevels::isStoreOpenInGamePlay = true;
    fc::GameObject* item = itemOn("cake_bowl");
    fc::Audio::clearPlayed();
    // Crosses a customer who did order this cake and lets go over the dustbin. Only the place of
    // release counts, so the order, patience and serve count stay as they were while the stock
    // still falls from 3 to 2.
    player->dragAlong(item, {TestPlayer::fingerFor(item, customer), TestPlayer::fingerFor(item, obj("dustBin"))});
    // The charge is shown at once, but the cash is checked only after the wait below, when 30 has
    // become 25.
    EXPECT_EQ(chargeLabel(), "5");
    EXPECT_EQ(game->prefInt("cake_quantity"), 2);
    EXPECT_FLOAT_EQ(patience(customer), 50);
    EXPECT_EQ(entries(customer)[0]->tag(), "order+cookie");
    EXPECT_EQ(game->prefInt("PuddingsServe_customerCount"), 0);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 0);
    wait(0.7);
    EXPECT_EQ(onCashClick::currentCashAmount, 25);
}

TEST_F(Desserts, ADessertReleasedOverTheSecondOfTwoCustomersWhoOrderedItServesOnlyTheSecond) {
    fc::Prefs::setInt("isGujiaBought", 1);
    fc::Prefs::setInt("gujia_quantity", 3);
    open(5);  // two seats
    std::vector<fc::GameObject*> seated = seatedCustomers(2);
    ASSERT_EQ(seated.size(), 2u);
    fc::GameObject* first = seated[0];
    fc::GameObject* second = seated[1];
    orderOnly(first, {"order+pudding"});
    orderOnly(second, {"order+pudding"});
    patience(first) = 40;
    patience(second) = 40;
    fc::GameObject* item = itemOn("gujia_bowl");
    // Both customers want the same dessert, so the order alone cannot settle who gets it. Passing
    // over the first must neither serve it nor use a portion: the stock drops once, from 3 to 2.
    player->dragAlong(item, {TestPlayer::fingerFor(item, first), TestPlayer::fingerFor(item, second)});
    EXPECT_EQ(entries(first)[0]->tag(), "order+pudding");
    EXPECT_EQ(entries(second)[0]->tag(), "ordered+pudding");
    // Patience runs down while the dessert is carried; only the second customer gains the 20.
    EXPECT_NEAR(patience(second), 60, 1.5);
    EXPECT_NEAR(patience(first), 40, 1.5);
    EXPECT_EQ(game->prefInt("gujia_quantity"), 2);
}

// The corn is tagged order+fish1 and the customer wants order+toast, so nothing matches. Unlike a
// drink cup, which plays invalidItemTouch on a wrong drop, a dessert makes no sound.
TEST_F(Desserts, ADessertDroppedOnACustomerWhoDidNotOrderItSlidesBackSilentlyAndHidesAtRest) {
    fc::Prefs::setInt("isCornBought", 1);
    fc::Prefs::setInt("corn_quantity", 3);
    open();
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast"});
    fc::GameObject* item = itemOn("corn_bowl");
    fc::Vec3 home = item->position();
    fc::Audio::clearPlayed();
    player->dragOnto(item, customer);
    // Still visible just after the release, since it has yet to slide home; the sprite is switched
    // off once it rests on the bowl.
    EXPECT_TRUE(item->getComponent<fc::SpriteRenderer>()->enabled());
    EXPECT_TRUE(fc::Audio::played().empty());
    wait(1);
    EXPECT_TRUE(item->position() == home);
    EXPECT_FALSE(item->getComponent<fc::SpriteRenderer>()->enabled());
    EXPECT_EQ(game->prefInt("corn_quantity"), 3);
}

TEST_F(Desserts, TheFiftiethDessertStepsTheDessertAchievement) {
    RecordingHost::Installed host;
    fc::Prefs::setInt("isSandwichBought", 1);
    fc::Prefs::setInt("sandwich_quantity", 3);
    // One short of the threshold: this serve makes it 50, which reports a single achievement step
    // and starts the count again at 0.
    fc::Prefs::setInt("PuddingsServe_customerCount", 49);
    open();
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+fish2"});
    player->dragOnto(itemOn("sandwich_bowl"), customer);
    EXPECT_EQ(game->prefInt("PuddingsServe_customerCount"), 0);
    EXPECT_EQ(host->count(std::string("CallUnlockIncrementalAchievements ") + AchievementIds::dessertsServed + " 1"),
              1);
}

TEST_F(Desserts, ABowlNotBoughtIsHiddenAndLaysOutNothing) {
    fc::Prefs::setInt("isGujiaBought", 0);
    // Stock is present on purpose, to show that the bought flag alone keeps the bowl hidden and
    // empty.
    fc::Prefs::setInt("gujia_quantity", 5);
    open();
    EXPECT_FALSE(game->active("gujia_bowl"));
    EXPECT_EQ(fc::GameObject::find("gujia"), nullptr);
}

struct Icons {
    int total;  // -1: no key
    // Icons fill from the end, so this is 11 minus the total: a total of 3 shows icons 8, 9 and
    // 10, and 11 means none of the ten.
    int firstShown;
};
inline void PrintTo(const Icons& i, std::ostream* os) { *os << "total" << i.total; }

class DessertIcons : public Desserts, public ::testing::WithParamInterface<Icons> {};

TEST_P(DessertIcons, ShowTheLastIconsByTheStoredTotal) {
    // For -1 the key is left unwritten, which tests the default; the total must then read as 0.
    if (GetParam().total >= 0) fc::Prefs::setInt("total_pudding", GetParam().total);
    open();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(game->active("pudding10/pudding" + std::to_string(k)), k >= GetParam().firstShown) << k;
    EXPECT_EQ(manager::total_pudding, std::max(0, GetParam().total));
}

INSTANTIATE_TEST_SUITE_P(Totals, DessertIcons,
                         ::testing::Values(Icons{-1, 11}, Icons{0, 11}, Icons{3, 8}, Icons{10, 1}));

TEST_F(Desserts, PausingHidesTheDessertHint) {
    open();
    fc::GameObject* hint = obj("tut_inGame/tut_pudding");
    hint->setActive(true);
    // A step at normal speed leaves the hint up, so its disappearance after the next step is due
    // to the time scale of 0.
    game->step();
    EXPECT_TRUE(hint->activeSelf());
    fc::Time::setTimeScale(0);
    game->step();
    EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
